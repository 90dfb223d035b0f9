#pragma once

#include "engine/story/character_lip_sync.h"
#include "engine/story/lip_sync_receiver.h"
#include "host/actors/live2d_drawer.h"
#include "host/actors/model_actor.h"

namespace Corvane::Storlit {

/// A character of the story whose picture is a puppet: its template's `Live2DController` fires
/// an animator trigger for each appearance, turns the model's look target for a look direction
/// (the picture is never mirrored) and moves the mouth while the character speaks. Registered with
/// the story as the implementation "Live2DCharacter".
class Live2DCharacter final
    : public ModelActor<Engine::Story::CharacterActor, Live2DController, Live2DDrawer>,
      public Engine::Story::LipSyncReceiver {
public:
    static Engine::Ref<Engine::Story::Actor> Create(Engine::SceneObject& layer) {
        return Make<Live2DCharacter>(layer, false);
    }

    Engine::Task ChangeLook(Look value, float duration, Token token) override;
    void ReceiveLipSync(bool speaking) override;
    /// Whether the mouth follows the character's lines; it does from the start. Valid once
    /// initialised.
    void AllowLipSync(bool active);
    Engine::Story::CharacterLipSync* LipSyncer() { return lipSyncer ? &*lipSyncer : nullptr; }

private:
    void ShowAppearance(const std::string& value, float duration) override;
    void OnModelReady() override;
    void OnDestroy() override;
    const char* TemplateKind() const override { return "Live2D model prefab"; }
    const char* ActorNoun() const override { return "character"; }

    std::optional<Engine::Story::CharacterLipSync> lipSyncer;
};

}  // namespace Corvane::Storlit
