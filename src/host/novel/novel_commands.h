#pragma once

#include "engine/story/command.h"

namespace Corvane::Storlit {

/// "novel": switches novel mode on and plays `ScriptName` from `Label` (its start when none or
/// empty); without a script it only switches. Ends once the script has started. A script or label
/// that cannot be found fails it, and novel mode is then left as it was found: `PLAYING`,
/// `RESULTS`, the stage and auto-play.
class SwitchToNovelMode final : public Engine::Story::Command {
public:
    std::span<const Parameter> Parameters() const override;
    Engine::Task Execute(Engine::Story::CancellationToken token) override;
};

/// "gameMain": keeps the chapter's variables in `StorlitUtil.RESULTS`, stops what the chapter
/// started, resets the story's state, lets go of the chapter's resources and switches novel mode
/// off, clearing `PLAYING` last. It runs to its end when the script that runs it is stopped on
/// the way. A step that fails ends it; `PLAYING` is then cleared all the same, so that a waiting
/// `Play` and Lua get control back, and the failure is reported.
class SwitchToGameMainMode final : public Engine::Story::Command {
public:
    /// The resources whose paths begin with these (case-sensitive) stay loaded.
    static constexpr std::array<std::string_view, 3> kept{"Scripts/", "CharacterAvatars/", "UI/"};

    static Engine::Ref<SwitchToGameMainMode> Create() {
        return Engine::Make<SwitchToGameMainMode>();
    }
    Engine::Task Execute(Engine::Story::CancellationToken token) override;
    Engine::Task ExecuteAsync() { return Execute(Engine::Story::CancellationToken::None()); }

private:
    static Engine::Task Steps();
};

/// Registers both under their aliases.
void RegisterNovelCommands();

}  // namespace Corvane::Storlit
