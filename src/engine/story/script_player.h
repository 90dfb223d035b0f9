#pragma once

#include "engine/base/event.h"
#include "engine/story/script.h"

namespace Engine::Story {

/// Plays one script at a time on the runtime's object: runs its commands in turn, shows its
/// lines (revealed, into the backlog, with lip sync for their speaker) and waits for a tap or,
/// in auto-play, a delay. Playing another script stops the one that played. A line that fails
/// stops the script and is logged with the script's name and line. Main thread only.
class ScriptPlayer {
public:
    /// Commands in one frame before the player lets the frame go on, so that a script that loops
    /// without waiting cannot freeze it.
    static constexpr int commandsPerFrame = 1000;

    Event<bool> onAutoPlayChanged;

    /// Loads the script of that name through the resource providers and plays it from `label`
    /// (its start when none); ends once it has started. Throws when it is missing or bad.
    Task PreloadAndPlay(std::string scriptName, std::optional<std::string> label = std::nullopt);
    /// Plays `script` from line `lineIndex`; ends once it has started.
    Task PreloadAndPlay(Ref<Script> script, int lineIndex, int inlineIndex = 0);
    /// Ends the script now; the command that runs is asked to end early.
    void Stop();
    bool IsPlaying() const { return playing.IsRunning(); }

    bool AutoPlay() const { return autoPlay; }
    void SetAutoPlay(bool on);

    /// Moves to the line after `label` of the played script, for the flow commands.
    void JumpTo(const std::string& label) { next = script->IndexOf(label); }

    /// Choices gathered by the choice commands, offered before the next line that is not one.
    struct Choice {
        std::string text, label, set;
    };
    std::vector<Choice> choices;

private:
    Task Run(Ref<Script> played, int generation);
    Task Show(const ScriptLine& line, CancellationToken token);
    Task Offer(CancellationToken token);

    Ref<Script> script;
    int next = 0;
    int generation = 0;
    TaskHandle playing;
    CancellationToken token;
    bool autoPlay = false;
    int frame = -1, commandsThisFrame = 0;
};

/// Waits for a continue request, or `token`. For the player and the wait command.
Task WaitForContinue(CancellationToken token);

}  // namespace Engine::Story
