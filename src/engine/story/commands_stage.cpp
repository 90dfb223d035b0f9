// The commands of sound, panels and the backlog.
#include <array>

#include "engine/story/audio_manager.h"
#include "engine/story/backlog.h"
#include "engine/story/commands.h"
#include "engine/story/runtime.h"
#include "engine/story/ui_manager.h"

namespace Engine::Story {

namespace {

using P = Command::Parameter;

/// @music Name Volume:1 Fade:s Loop:true
class MusicCommand final : public Command {
public:
    std::span<const Parameter> Parameters() const override {
        static constexpr std::array list{P{"Name", true}, P{"Volume"}, P{"Fade"}, P{"Loop"}};
        return list;
    }
    Task Execute(CancellationToken) override {
        const std::string name = GetOr("Name", "");
        co_await Runtime::Get<AudioManager>().PlayMusic(name, GetFloat("Volume", 1),
                                                        GetFloat("Fade", 0), GetBool("Loop", true));
    }
};

/// @stopMusic Fade:s
class StopMusicCommand final : public Command {
public:
    std::span<const Parameter> Parameters() const override {
        static constexpr std::array list{P{"Fade"}};
        return list;
    }
    Task Execute(CancellationToken) override {
        co_await Runtime::Get<AudioManager>().StopAllMusic(GetFloat("Fade", 0));
    }
};

/// @sound Name Volume:1
class SoundCommand final : public Command {
public:
    std::span<const Parameter> Parameters() const override {
        static constexpr std::array list{P{"Name", true}, P{"Volume"}};
        return list;
    }
    Task Execute(CancellationToken) override {
        const std::string name = GetOr("Name", "");
        co_await Runtime::Get<AudioManager>().PlaySound(name, GetFloat("Volume", 1));
    }
};

/// @stopSounds Fade:s
class StopSoundsCommand final : public Command {
public:
    std::span<const Parameter> Parameters() const override {
        static constexpr std::array list{P{"Fade"}};
        return list;
    }
    Task Execute(CancellationToken) override {
        co_await Runtime::Get<AudioManager>().StopAllSfx(GetFloat("Fade", 0));
    }
};

CustomUI& FindUI(const std::string& name) {
    CustomUI* ui = Runtime::Get<UIManager>().FindUI(name);
    if (!ui) throw Error("no UI {}", name);
    return *ui;
}

/// @panel Name Wait:true: shows a UI and, when asked, waits until it is hidden.
class PanelCommand final : public Command {
public:
    std::span<const Parameter> Parameters() const override {
        static constexpr std::array list{P{"Name", true}, P{"Wait"}};
        return list;
    }
    Task Execute(CancellationToken token) override {
        CustomUI& ui = FindUI(GetOr("Name", ""));
        const WeakRef<CustomUI> shown(&ui);
        ui.Show();
        if (!GetBool("Wait", false)) co_return;
        co_await Until([&] { return !shown || !shown->IsVisible() || token.IsCancelled(); });
    }
};

/// @hidePanel Name
class HidePanelCommand final : public Command {
public:
    std::span<const Parameter> Parameters() const override {
        static constexpr std::array list{P{"Name", true}};
        return list;
    }
    Task Execute(CancellationToken) override {
        FindUI(GetOr("Name", "")).Hide();
        co_return;
    }
};

/// @clearBacklog
class ClearBacklogCommand final : public Command {
public:
    Task Execute(CancellationToken) override {
        Runtime::Get<Backlog>().Clear();
        co_return;
    }
};

}  // namespace

void RegisterFlowCommands();
void RegisterActorCommands();

void RegisterEngineCommands() {
    RegisterFlowCommands();
    RegisterActorCommands();
    CommandRegistry::Register<MusicCommand>("music");
    CommandRegistry::Register<StopMusicCommand>("stopMusic");
    CommandRegistry::Register<SoundCommand>("sound");
    CommandRegistry::Register<StopSoundsCommand>("stopSounds");
    CommandRegistry::Register<PanelCommand>("panel");
    CommandRegistry::Register<HidePanelCommand>("hidePanel");
    CommandRegistry::Register<ClearBacklogCommand>("clearBacklog");
}

}  // namespace Engine::Story
