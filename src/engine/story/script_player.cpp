/*
 * Steps through a script one line at a time, awaiting each command or shown line before the next.
 * `next` is the shared cursor: Run moves it past a line before handling it, so a jump made by a
 * command or a choice decides what follows. Choice commands fill `choices`, which Run offers once
 * the coming line is no longer a choice. Each start or stop changes `generation`, and a Run whose
 * number no longer matches leaves its loop.
 */
#include "engine/story/script_player.h"

#include "engine/base/log.h"
#include "engine/story/actor_manager.h"
#include "engine/story/backlog.h"
#include "engine/story/choice_ui.h"
#include "engine/story/configuration.h"
#include "engine/story/input_manager.h"
#include "engine/story/lip_sync_receiver.h"
#include "engine/story/runtime.h"
#include "engine/story/story_host.h"
#include "engine/story/text_printer_ui.h"
#include "engine/story/ui_manager.h"
#include "engine/story/variables.h"

namespace Engine::Story {

// Compares a count taken on entry, so a continue request made before this call does not end the
// wait.
Task WaitForContinue(CancellationToken token) {
    const InputManager& input = Runtime::Get<InputManager>();
    const int continues = input.Continues();
    co_await Until([&] { return input.Continues() != continues || token.IsCancelled(); });
}

void ScriptPlayer::SetAutoPlay(bool on) {
    if (autoPlay == on) return;
    autoPlay = on;
    onAutoPlayChanged.Emit(on);
}

Task ScriptPlayer::PreloadAndPlay(std::string scriptName, std::optional<std::string> label) {
    const std::string path =
        Runtime::GetConfiguration<ScriptsConfiguration>().pathPrefix + "/" + scriptName;
    // Loading and parsing come before the other overload calls Stop, so a missing script throws
    // while the current one still plays.
    const Resource resource =
        co_await Runtime::Get<ResourceProviderManager>().Load<TextAsset>(path, nullptr);
    if (!resource.IsValid()) throw Error("missing resource {}", path);
    const Ref<Script> parsed =
        Script::FromText(scriptName, resource.object.As<TextAsset>()->Text(), path);
    const int line = label ? parsed->IndexOf(*label) : 0;
    co_await PreloadAndPlay(parsed, line);
}

Task ScriptPlayer::PreloadAndPlay(Ref<Script> played, int lineIndex, int) {
    Stop();
    script = played;
    next = lineIndex;
    choices.clear();
    // Stop cancelled the old token, so the new run needs a fresh one, set before Run copies it.
    token = CancellationToken();
    playing = Runtime::Host().StartTask(Run(played, ++generation));
    co_return;
}

void ScriptPlayer::Stop() {
    token.Cancel();
    // Makes `stopped()` true in the old Run, even when Stop is called from a command that it
    // awaits.
    ++generation;
    choices.clear();
    playing.Stop();
    playing = {};
}

Task ScriptPlayer::Run(Ref<Script> played, int run) {
    const CancellationToken cancel = token;
    const auto stopped = [&] { return run != generation; };
    while (!stopped()) {
        // Consecutive choice commands thus end up in one menu, and choices at the very end of a
        // script are still offered.
        const bool offerNow = !choices.empty() &&
                              (next >= int(played->lines.size()) || !played->lines[next].command ||
                               !played->lines[next].command->IsChoice());
        if (offerNow) {
            co_await Offer(cancel);
            continue;
        }
        if (next >= int(played->lines.size())) break;
        const ScriptLine& line = played->lines[next++];
        if (Time::FrameCount() != frame) {
            frame = Time::FrameCount();
            commandsThisFrame = 0;
        }
        // The 1001st line in a frame waits for the next one. The count is a member, so scripts
        // that start each other within a frame share the limit.
        if (++commandsThisFrame > commandsPerFrame) {
            co_await NextFrame();
            if (stopped()) break;
        }
        try {
            if (line.command) {
                // A task of its own, so that a command that stops the player (as a switch back
                // to the game does) still runs to its end.
                co_await Runtime::Detached(line.command->Execute(cancel));
            } else {
                co_await Show(line, cancel);
            }
        } catch (const std::exception& error) {
            if (stopped()) throw;
            throw Error("{}:{}: {}", played->name, line.number, error.what());
        }
    }
}

Task ScriptPlayer::Show(const ScriptLine& line, CancellationToken cancel) {
    const std::string text = Substitute(line.text);
    // Run has already moved `next` past this line, hence `next - 1` for its own index.
    Runtime::Get<Backlog>().Add(
        {text, line.author, {}, {script->name, next - 1, line.number}, StartsWithTint(line.text)});
    LipSyncReceiver* speaker = nullptr;
    if (!line.author.empty()) {
        speaker =
            dynamic_cast<LipSyncReceiver*>(Runtime::Get<CharacterManager>().Find(line.author));
    }
    if (speaker) speaker->ReceiveLipSync(true);
    // The speaker may be removed while the text is revealed, so the raw pointer is used again only
    // if this weak reference still holds.
    const WeakRef<Object> speakerObject(dynamic_cast<Object*>(speaker));
    const auto& printer = Runtime::GetConfiguration<TextPrinterConfiguration>();
    co_await Runtime::Get<UIManager>().GetUI<TextPrinterUI>().Print(line.author, text,
                                                                    printer.revealSpeed, cancel);
    if (speaker && speakerObject) speaker->ReceiveLipSync(false);
    if (cancel.IsCancelled()) co_return;
    if (autoPlay) {
        const InputManager& input = Runtime::Get<InputManager>();
        const int continues = input.Continues();
        const double end = Time::Now() + printer.autoDelay;
        co_await Until([&] {
            return Time::Now() >= end || input.Continues() != continues || cancel.IsCancelled() ||
                   !autoPlay;
        });
        // Auto-play was switched off during the delay with no continue request, so the line now
        // waits for one like any other.
        if (!autoPlay && !cancel.IsCancelled() && input.Continues() == continues) {
            co_await WaitForContinue(cancel);
        }
    } else {
        co_await WaitForContinue(cancel);
    }
}

Task ScriptPlayer::Offer(CancellationToken cancel) {
    // Taken out before the wait, so that clearing `choices` meanwhile leaves the offered ones
    // intact and Run does not offer them twice.
    std::vector<Choice> offered = std::move(choices);
    choices.clear();
    std::vector<std::string> texts;
    for (const Choice& choice : offered) texts.push_back(choice.text);
    const int chosen = co_await Runtime::Get<UIManager>().GetUI<ChoiceUI>().Choose(texts, cancel);
    if (chosen < 0) co_return;
    const Choice& choice = offered[std::size_t(chosen)];
    if (!choice.set.empty()) {
        // "gold=5" sets gold to the parsed "5"; "seen", with no equals sign, sets seen to the
        // parsed "true".
        const std::size_t equals = choice.set.find('=');
        Runtime::Get<CustomVariables>().Set(
            choice.set.substr(0, equals),
            ParseVariable(equals == std::string::npos ? "true" : choice.set.substr(equals + 1)));
    }
    if (!choice.label.empty()) JumpTo(choice.label);
}

}  // namespace Engine::Story
