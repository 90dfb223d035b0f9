/*
 * Turns a click on a fully transparent image into a request to go on, which the input manager
 * counts only while input is on.
 */
#include "engine/story/continue_input_ui.h"

#include "engine/story/input_manager.h"
#include "engine/story/runtime.h"
#include "engine/toolkit/image.h"

namespace Engine::Story {

void ContinueInputUI::Awake() {
    Owner().GetOrAddComponent<Image>()->SetColor({0, 0, 0, 0});
    CustomUI::Awake();
}

void ContinueInputUI::OnPointerClick(PointerEvent&) {
    if (InputManager* input = Runtime::TryGet<InputManager>()) input->RequestContinue();
}

}  // namespace Engine::Story
