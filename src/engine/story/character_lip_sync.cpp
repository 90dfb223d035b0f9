#include "engine/story/character_lip_sync.h"

namespace Engine::Story {

void CharacterLipSync::SetAllowed(bool value) {
    allowed = value;
    Tell(allowed && lineShowing);
}

void CharacterLipSync::Receive(bool value) {
    lineShowing = value;
    Tell(allowed && lineShowing);
}

void CharacterLipSync::Tell(bool value) {
    if (value == isSpeaking || !speaking) return;
    isSpeaking = value;
    // The callback may dispose of the actor, and so of this object: nothing follows it.
    const Speaking call = speaking;
    call(value);
}

void CharacterLipSync::Dispose() {
    Tell(false);
    speaking = nullptr;
}

}  // namespace Engine::Story
