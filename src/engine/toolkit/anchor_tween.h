#pragma once

#include "engine/motion/value_tween.h"
#include "engine/toolkit/rect_layout.h"

namespace Engine::Motion {

/// Tweens a rect layout's anchored position; the tween ends with the layout.
Ref<ValueTween<Vector2>> MoveAnchor(RectLayout& layout, Vector2 to, float duration);

}  // namespace Engine::Motion
