#include "engine/toolkit/anchor_tween.h"

#include "engine/motion/motion.h"

namespace Engine::Motion {

Ref<ValueTween<Vector2>> MoveAnchor(RectLayout& layout, Vector2 to, float duration) {
    // The tween ends with the layout, before these could be called on a destroyed one.
    RectLayout* const target = &layout;
    return To<Vector2>([target] { return target->AnchoredPosition(); },
                       [target](Vector2 value) { target->SetAnchoredPosition(value); }, to,
                       duration, target);
}

}  // namespace Engine::Motion
