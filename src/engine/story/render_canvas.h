#pragma once

#include "engine/scene/behaviour.h"

namespace Engine::Story {

/// The area of the world that a character drawer captures around its model, in world units: its
/// size, and the offset of its centre from the model's position. Set on model templates.
class RenderCanvas final : public Behaviour {
public:
    Vector2 size{10, 10};
    Vector2 offset{0, 0};
};

}  // namespace Engine::Story
