#pragma once

#include "engine/story/custom_ui.h"
#include "engine/toolkit/pointer_event.h"

namespace Engine::Story {

/// The stage-wide area that lets the player go on with a tap. Its visibility is only how it
/// looks: it takes taps, hidden too, while the story takes input.
class ContinueInputUI final : public CustomUI, public PointerClickHandler {
public:
    void OnPointerClick(PointerEvent& event) override;

protected:
    void Awake() override;
    bool TakesPointerWhenHidden() const override { return true; }
};

}  // namespace Engine::Story
