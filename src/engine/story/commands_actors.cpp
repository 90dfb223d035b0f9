// The commands that show, change and hide actors.
#include <array>

#include "engine/base/convert.h"
#include "engine/story/actor_manager.h"
#include "engine/story/blurable.h"
#include "engine/story/commands.h"
#include "engine/story/runtime.h"

namespace Engine::Story {

namespace {

using P = Command::Parameter;

Color ParseTint(const std::string& text) {
    // Only the two lengths named in the error reach ParseColor: a hash sign with six or eight
    // digits.
    const std::optional<Color> tint =
        text.size() == 7 || text.size() == 9 ? ParseColor(text) : std::nullopt;
    if (!tint) throw Error("a tint is #RRGGBB or #RRGGBBAA, not {}", text);
    return *tint;
}

Vector2 ParsePosition(const std::string& text) {
    const std::size_t comma = text.find(',');
    const auto number = [&](const std::string& part) {
        std::size_t used = 0;
        const float value = std::stof(part, &used);
        // stof stops quietly at the first character it cannot use, so "12px" would pass as 12. The
        // same test refuses "1,2,3", whose second part is "2,3".
        if (used != part.size()) throw Error("a position is x or x,y, not {}", text);
        return value;
    };
    try {
        // A lone x puts y at 0 and does not keep the actor's present height.
        if (comma == std::string::npos) return {number(text), 0};
        return {number(text.substr(0, comma)), number(text.substr(comma + 1))};
    } catch (const std::logic_error&) {
        // stof reports text that is no number and a number out of range with two kinds of
        // logic_error; both become the one message that a script writer can act on.
        throw Error("a position is x or x,y, not {}", text);
    }
}

/// Changes of an actor that run together; a failure reaches the one that awaits them, once.
class Changes {
public:
    explicit Changes(Behaviour& host) : host(host) {}

    void Start(Task change) {
        // The tasks run on the host and can outlive this object, for instance when a later
        // parameter throws in ActorCommand::Change. Each therefore shares ownership of the failure
        // slot instead of pointing into the object.
        started.push_back(host.StartTask(Catching(std::move(change), failure)));
    }
    Task All() {
        // Waits for every change before it rethrows, so none is still running when the caller sees
        // the error.
        for (const TaskHandle& change : started) co_await change;
        if (*failure) std::rethrow_exception(*failure);
    }

private:
    static Task Catching(Task change, std::shared_ptr<std::exception_ptr> failure) {
        try {
            co_await change;
        } catch (...) {
            // The first failure is kept; later ones are dropped.
            if (!*failure) *failure = std::current_exception();
        }
    }

    Behaviour& host;
    std::vector<TaskHandle> started;
    std::shared_ptr<std::exception_ptr> failure = std::make_shared<std::exception_ptr>();
};

/// What the actor commands share: the changes that they were given, made at once together.
class ActorCommand : public Command {
protected:
    // Gets the actor, making it if need be, then starts a change for each parameter given, in the
    // order below. Parameters are read on the way, so a bad one throws before the changes after it
    // start.
    Task Change(ActorManager& manager, std::string id, CancellationToken token) {
        const Ref<Actor> actor = co_await manager.GetOrAddActor(id);
        const float fade = GetFloat("Fade", manager.Configuration().fadeTime);
        const bool wait = GetBool("Wait", true);
        Changes changes(*actor);
        // With Wait:false the change goes straight to the actor and bypasses the failure slot; All
        // then has nothing to await, and the command ends while the changes run on.
        const auto start = [&](Task change) {
            if (wait) {
                changes.Start(std::move(change));
            } else {
                actor->StartTask(std::move(change));
            }
        };
        // An actor that has no appearance yet needs one to be seen, so it gets "Default"; one that
        // has an appearance keeps it unless the script names another.
        if (HasValue("Appearance") || actor->Appearance().empty()) {
            start(actor->ChangeAppearance(GetOr("Appearance", "Default"), fade, token));
        }
        if (HasValue("Pos")) start(actor->ChangePosition(ParsePosition(*Get("Pos")), fade, token));
        if (HasValue("Tint")) start(actor->ChangeTint(ParseTint(*Get("Tint")), fade, token));
        if (HasValue("Blur")) {
            // Blurring is an optional interface beside Actor, so it has to be found at run time.
            auto* blurable = dynamic_cast<Blurable*>(actor.Get());
            if (!blurable) throw Error("{} cannot blur", id);
            start(blurable->Blur(GetFloat("Blur", 0), fade, token));
        }
        if (HasValue("Look")) {
            auto* character = dynamic_cast<CharacterActor*>(actor.Get());
            if (!character) throw Error("{} has no look", id);
            start(character->ChangeLook(CharacterActor::ParseLook(*Get("Look")), fade, token));
        }
        // Visible defaults to true, so naming a hidden actor in any such command also brings it
        // back. An actor already in the wanted state gets no new fade.
        const bool visible = GetBool("Visible", true);
        if (visible != actor->IsVisible()) start(actor->ChangeVisibility(visible, fade, token));
        co_await changes.All();
    }
};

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
        // Static, because the returned span does not own the array. Pos and Look are left out, so
        // Assign refuses them for a background.
        static constexpr std::array list{
            P{"Appearance", true}, P{"Id"},  P{"Tint"}, P{"Blur"}, P{"Fade"},
            P{"Visible"},          P{"Wait"}};
        return list;
    }
    Task Execute(CancellationToken token) override {
        // Without an Id the command works on the background "Main", so a script can give just the
        // appearance.
        const std::string id = GetOr("Id", "Main");
        co_await Change(Runtime::Get<BackgroundManager>(), id, token);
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
        // Find, unlike GetOrAddActor in the other commands, is used here so that a mistyped id is
        // an error. Characters are searched first: a background that shares an id with a character
        // is not reached.
        Actor* actor = Runtime::Get<CharacterManager>().Find(id);
        if (!actor) actor = Runtime::Get<BackgroundManager>().Find(id);
        if (!actor) throw Error("no actor {} to hide", id);
        const float fade =
            GetFloat("Fade", Runtime::GetConfiguration<CharactersConfiguration>().fadeTime);
        if (GetBool("Wait", true)) {
            co_await actor->ChangeVisibility(false, fade, token);
        } else {
            // Run by the actor itself, so the fade goes on after this command has ended.
            actor->StartTask(actor->ChangeVisibility(false, fade, token));
        }
    }
};

}  // namespace

// Create gives none for these aliases until this has run.
void RegisterActorCommands() {
    CommandRegistry::Register<CharacterCommand>("char");
    CommandRegistry::Register<BackgroundCommand>("back");
    CommandRegistry::Register<HideCommand>("hide");
}

}  // namespace Engine::Story
