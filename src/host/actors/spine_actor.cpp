/*
 * Adds to the shared actor code what skeleton-drawn characters and backgrounds need once their
 * model is there. A character learns which side its artwork faces, turns through the renderer's
 * mirroring and passes its speech to the controller; a background gets a matcher that fits it to
 * the stage. Both helpers exist only from `OnModelReady` on, so the methods that use them check
 * first.
 */
#include "host/actors/spine_actor.h"

#include "engine/story/configuration.h"

namespace Corvane::Storlit {

void SpineCharacter::OnModelReady() {
    // One that the backgrounds' manager made keeps the default side.
    if (const auto* characters =
            dynamic_cast<const Engine::Story::CharactersConfiguration*>(configuration)) {
        bakedLook = ParseLook(characters->BakedLookDirectionOf(id));
    }
    const Engine::Ref<SpineController> controller = GetController();
    // The callback holds the controller itself, not this actor, and checks it at each call.
    lipSyncer.emplace(id, [controller](bool speaking) {
        if (controller) controller->ChangeIsSpeaking(speaking);
    });
}

void SpineCharacter::OnDestroy() {
    if (lipSyncer) lipSyncer->Dispose();
    SpineActor::OnDestroy();
}

Engine::Task SpineCharacter::ChangeLook(Look value, float duration, Token token) {
    // Kept even when there is no renderer, because `GetLook` answers with it then.
    look = value;
    if (const Engine::Ref<Engine::Story::ActorRenderer> renderer = Renderer()) {
        co_await renderer->ChangeLookDirectionAsync(value, bakedLook, duration,
                                                    Engine::Ease::Linear, token);
    }
}

SpineCharacter::Look SpineCharacter::GetLook() const {
    const Engine::Ref<Engine::Story::ActorRenderer> renderer = Renderer();
    return renderer ? renderer->GetLookDirection(bakedLook) : look;
}

void SpineCharacter::ReceiveLipSync(bool speaking) {
    if (lipSyncer) lipSyncer->Receive(speaking);
}

void SpineCharacter::AllowLipSync(bool active) {
    // Lip sync is made in `OnModelReady`, so an earlier call throws instead of losing the setting.
    if (!lipSyncer) throw Engine::Error("{} is not initialised and has no lip sync", id);
    lipSyncer->SetAllowed(active);
}

void SpineBackground::OnModelReady() {
    // A background that the characters' configuration names covers the stage.
    const auto* backgrounds =
        dynamic_cast<const Engine::Story::BackgroundsConfiguration*>(configuration);
    matcher.emplace(
        backgrounds ? backgrounds->matchMode : Engine::Story::BackgroundMatcher::Match::Cover,
        Renderer());
}

void SpineBackground::OnDestroy() {
    SpineActor::OnDestroy();
    if (matcher) matcher->Stop();
}

}  // namespace Corvane::Storlit
