/*
 * Passes a story character's appearances and look directions straight to its puppet controller,
 * and its speech through a lip syncer that exists from OnModelReady on.
 */
#include "host/actors/live2d_character.h"

namespace Corvane::Storlit {

void Live2DCharacter::OnModelReady() {
    const Engine::Ref<Live2DController> controller = GetController();
    // The callback holds its own reference to the controller and does not capture the actor.
    lipSyncer.emplace(id, [controller](bool speaking) {
        if (controller) controller->SetIsSpeaking(speaking);
    });
}

void Live2DCharacter::OnDestroy() {
    // The lip syncer ends before the base class tears the model down.
    if (lipSyncer) lipSyncer->Dispose();
    ModelActor::OnDestroy();
}

void Live2DCharacter::ShowAppearance(const std::string& value, float) {
    if (!value.empty()) GetController()->SetAppearance(value);
}

Engine::Task Live2DCharacter::ChangeLook(Look value, float, Token) {
    // The look is recorded even while there is no controller to show it.
    look = value;
    if (const Engine::Ref<Live2DController> controller = GetController()) {
        controller->SetLookDirection(int(value));
    }
    co_return;
}

void Live2DCharacter::ReceiveLipSync(bool speaking) {
    if (lipSyncer) lipSyncer->Receive(speaking);
}

void Live2DCharacter::AllowLipSync(bool active) {
    if (!lipSyncer) throw Engine::Error("{} is not initialised and has no lip sync", id);
    lipSyncer->SetAllowed(active);
}

}  // namespace Corvane::Storlit
