#pragma once

#include "engine/story/background_matcher.h"
#include "engine/story/character_lip_sync.h"
#include "engine/story/lip_sync_receiver.h"
#include "host/actors/model_actor.h"
#include "host/actors/spine_drawer.h"

namespace Corvane::Storlit {

/// An actor whose picture is a skeleton: each appearance goes to the template's `SpineController`,
/// which raises the event that the template wires to its animations.
template <class Kind>
class SpineActor : public ModelActor<Kind, SpineController, SpineDrawer> {
protected:
    void ShowAppearance(const std::string& value, float duration) override {
        this->GetController()->ChangeAppearance(value, duration);
    }
    const char* TemplateKind() const override { return "Spine prefab"; }
    const char* ActorNoun() const override { return "actor"; }
};

/// A character of the story whose picture is a skeleton; it turns by mirroring its picture, for
/// artwork that faces the side that the characters' configuration gives it (left unless it says
/// otherwise), and tells its controller when it speaks. Registered with the story as
/// "SpineCharacter".
class SpineCharacter final : public SpineActor<Engine::Story::CharacterActor>,
                             public Engine::Story::LipSyncReceiver {
public:
    static Engine::Ref<Engine::Story::Actor> Create(Engine::SceneObject& layer) {
        return Make<SpineCharacter>(layer, false);
    }

    Engine::Task ChangeLook(Look value, float duration, Token token) override;
    /// As the renderer's mirroring shows it.
    Look GetLook() const override;
    void ReceiveLipSync(bool speaking) override;
    /// Whether the controller hears of the character's lines; it does from the start. Valid once
    /// initialised.
    void AllowLipSync(bool active);
    Engine::Story::CharacterLipSync* LipSyncer() { return lipSyncer ? &*lipSyncer : nullptr; }
    /// The side that the artwork faces. Valid once initialised.
    Look BakedLook() const { return bakedLook; }

private:
    void OnModelReady() override;
    void OnDestroy() override;

    std::optional<Engine::Story::CharacterLipSync> lipSyncer;
    Look bakedLook = Look::Left;
};

/// A background of the story whose picture is a skeleton, kept covering the stage. Registered
/// with the story as "SpineBackground".
class SpineBackground final : public SpineActor<Engine::Story::BackgroundActor> {
public:
    static Engine::Ref<Engine::Story::Actor> Create(Engine::SceneObject& layer) {
        return Make<SpineBackground>(layer, true);
    }

private:
    void OnModelReady() override;
    void OnDestroy() override;

    std::optional<Engine::Story::BackgroundMatcher> matcher;
};

}  // namespace Corvane::Storlit
