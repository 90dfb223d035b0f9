// The commands that show things: actors, sound and panels.
#include <array>

#include "engine/story/actor_manager.h"
#include "engine/story/audio_manager.h"
#include "engine/story/backlog.h"
#include "engine/story/blurable.h"
#include "engine/story/commands.h"
#include "engine/story/configuration.h"
#include "engine/story/runtime.h"
#include "engine/story/ui_manager.h"

namespace Engine::Story {

namespace {

using P = Command::Parameter;

// The length, the hash and the digits are tested before any conversion, so stoi sees only pairs of
// hex digits and cannot throw; "red" and "#12345G" both end in the Error that names the text.
Color ParseColor(const std::string& text) {
    const bool ok = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                    text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!ok) throw Error("a tint is #RRGGBB or #RRGGBBAA, not {}", text);
    const auto channel = [&](std::size_t i) {
        return i + 2 <= text.size() - 1 ? float(std::stoi(text.substr(i, 2), nullptr, 16)) / 255
                                        : 1.f;
    };
    return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.f};
}

// With no comma y is 0, so "300" becomes {300, 0}. Only the first comma splits: "1,2,3" leaves
// "2,3" as the second part, which is refused because stof does not read all of it.
Vector2 ParsePosition(const std::string& text) {
    const std::size_t comma = text.find(',');
    const auto number = [&](const std::string& part) {
        std::size_t used = 0;
        const float value = std::stof(part, &used);
        // stof stops quietly at the first character it cannot use, so "12px" gives 12 with 2 of
        // its 4 characters used; comparing the counts catches that.
        if (used != part.size()) throw Error("a position is x or x,y, not {}", text);
        return value;
    };
    try {
        if (comma == std::string::npos) return {number(text), 0};
        return {number(text.substr(0, comma)), number(text.substr(comma + 1))};
    } catch (const std::logic_error&) {
        // stof throws invalid_argument for an empty part, as in "5,", and out_of_range for a
        // number too big for a float; both are logic errors.
        throw Error("a position is x or x,y, not {}", text);
    }
}

/// What the actor commands share: the changes that they were given, made at once together.
class ActorCommand : public Command {
protected:
    // The appearance is finished first; the remaining changes are then started as tasks of the
    // actor and run side by side. The id is taken by value since the coroutine reads it again
    // after it has been suspended.
    Task Change(ActorManager& manager, std::string id, CancellationToken token) {
        const Ref<Actor> actor = co_await manager.GetOrAddActor(id);
        const auto& configuration = Runtime::GetConfiguration<CharactersConfiguration>();
        const float fade = GetFloat("Fade", configuration.fadeTime);
        std::vector<TaskHandle> changes;
        Behaviour& host = *actor;
        // An actor with no appearance yet gets "Default" even when none was asked for. The order
        // matters for a new picture actor: its Blur only stores the intensity and returns while no
        // sprite is loaded.
        if (HasValue("Appearance") || actor->Appearance().empty()) {
            co_await actor->ChangeAppearance(GetOr("Appearance", "Default"), fade, token);
        }
        if (HasValue("Pos")) {
            changes.push_back(
                host.StartTask(actor->ChangePosition(ParsePosition(*Get("Pos")), fade, token)));
        }
        if (HasValue("Tint")) {
            changes.push_back(
                host.StartTask(actor->ChangeTint(ParseColor(*Get("Tint")), fade, token)));
        }
        if (HasValue("Blur")) {
            // Blurable is a separate base that an actor class may add beside its kind, so this
            // casts across the hierarchy and gives null for an actor without it.
            auto* blurable = dynamic_cast<Blurable*>(actor.Get());
            if (!blurable) throw Error("{} cannot blur", id);
            changes.push_back(host.StartTask(blurable->Blur(GetFloat("Blur", 0), fade, token)));
        }
        if (HasValue("Look")) {
            auto* character = dynamic_cast<CharacterActor*>(actor.Get());
            if (!character) throw Error("{} has no look", id);
            changes.push_back(host.StartTask(
                character->ChangeLook(CharacterActor::ParseLook(*Get("Look")), fade, token)));
        }
        // Visible is true when not given, so a @char that only moves a hidden actor also shows it.
        const bool visible = GetBool("Visible", true);
        if (visible != actor->IsVisible()) {
            changes.push_back(host.StartTask(actor->ChangeVisibility(visible, fade, token)));
        }
        // The changes are already running, so awaiting them in turn takes as long as the slowest,
        // not the sum: three of 0.3 s end after about 0.3 s. With Wait:false they go on after the
        // command has ended.
        if (GetBool("Wait", true)) {
            for (const TaskHandle& change : changes) co_await change;
        }
    }
};

// Kept at namespace scope so that the span returned by Parameters stays valid after the call; the
// commands with a list of their own make it static for the same reason.
constexpr std::array actorParameters{P{"Id", true}, P{"Appearance"}, P{"Pos"},
                                     P{"Look"},     P{"Tint"},       P{"Blur"},
                                     P{"Fade"},     P{"Visible"},    P{"Wait"}};

/// @char Id Appearance:a Pos:x,y Look:left Tint:#RRGGBB Blur:0.5 Fade:s Visible:true Wait:true
class CharacterCommand final : public ActorCommand {
public:
    std::span<const Parameter> Parameters() const override { return actorParameters; }
    Task Execute(CancellationToken token) override {
        const std::string id = GetOr("Id", "");
        if (id.empty()) throw Error("char needs an actor id");
        co_await Change(Runtime::Get<CharacterManager>(), id, token);
    }
};

/// @back Appearance Id:Main Tint:... Blur:... Fade:s
class BackgroundCommand final : public ActorCommand {
public:
    std::span<const Parameter> Parameters() const override {
        // Pos and Look are read by the shared Change but are not offered for backgrounds.
        static constexpr std::array list{
            P{"Appearance", true}, P{"Id"},  P{"Tint"}, P{"Blur"}, P{"Fade"},
            P{"Visible"},          P{"Wait"}};
        return list;
    }
    Task Execute(CancellationToken token) override {
        co_await Change(Runtime::Get<BackgroundManager>(), GetOr("Id", "Main"), token);
    }
};

/// @hide Id Fade:s: a character, or else a background, of that id.
class HideCommand final : public Command {
public:
    std::span<const Parameter> Parameters() const override {
        static constexpr std::array list{P{"Id", true}, P{"Fade"}, P{"Wait"}};
        return list;
    }
    Task Execute(CancellationToken token) override {
        const std::string id = GetOr("Id", "");
        // An unknown id is an error here and does not make a new actor. Characters come first: if
        // a character and a background are both called "Main", the character is hidden.
        Actor* actor = Runtime::Get<CharacterManager>().Find(id);
        if (!actor) actor = Runtime::Get<BackgroundManager>().Find(id);
        if (!actor) throw Error("no actor {} to hide", id);
        const float fade =
            GetFloat("Fade", Runtime::GetConfiguration<CharactersConfiguration>().fadeTime);
        const TaskHandle change = actor->StartTask(actor->ChangeVisibility(false, fade, token));
        if (GetBool("Wait", true)) co_await change;
    }
};

/// @music Name Volume:1 Fade:s Loop:true
class MusicCommand final : public Command {
public:
    std::span<const Parameter> Parameters() const override {
        static constexpr std::array list{P{"Name", true}, P{"Volume"}, P{"Fade"}, P{"Loop"}};
        return list;
    }
    Task Execute(CancellationToken) override {
        // A missing Fade means 0 seconds here, where the actor commands fall back on a configured
        // time.
        co_await Runtime::Get<AudioManager>().PlayMusic(GetOr("Name", ""), GetFloat("Volume", 1),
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
        co_await Runtime::Get<AudioManager>().PlaySound(GetOr("Name", ""), GetFloat("Volume", 1));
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

// Turns an unknown name into an error, so that the panel commands can work with a reference and
// need no null test.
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
        // The wait can last many frames, in which the UI may be destroyed; the weak reference then
        // turns empty and ends the wait, where the plain reference would dangle.
        const WeakRef<CustomUI> shown(&ui);
        ui.Show();
        if (!GetBool("Wait", false)) co_return;
        // CustomUI clears its visible state as a hide begins, so the script goes on at the start
        // of the fade-out, not at its end. Cancelling ends the wait too but does not hide the
        // panel.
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
        // Makes this body a coroutine, as it awaits nothing itself.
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

// Declared after the unnamed namespace has closed, since inside it the name would mean a different
// function, local to this file.
void RegisterFlowCommands();

// Each name is the word that follows @ in a script. The command classes are local to this file, so
// a new one needs a line here to be reachable.
void RegisterEngineCommands() {
    RegisterFlowCommands();
    CommandRegistry::Register<CharacterCommand>("char");
    CommandRegistry::Register<BackgroundCommand>("back");
    CommandRegistry::Register<HideCommand>("hide");
    CommandRegistry::Register<MusicCommand>("music");
    CommandRegistry::Register<StopMusicCommand>("stopMusic");
    CommandRegistry::Register<SoundCommand>("sound");
    CommandRegistry::Register<StopSoundsCommand>("stopSounds");
    CommandRegistry::Register<PanelCommand>("panel");
    CommandRegistry::Register<HidePanelCommand>("hidePanel");
    CommandRegistry::Register<ClearBacklogCommand>("clearBacklog");
}

}  // namespace Engine::Story
