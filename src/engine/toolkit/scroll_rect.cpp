/*
 * Moves the content by drags, wheel turns, scroll bars and its own springing or gliding. Positions
 * are worked out from two boxes in the view's local space, the view's and the content's, which
 * have to be refreshed before an offset or a normalized position is read from them. Input handlers
 * move the content at once; the late update then springs or glides it, measures the drag's speed,
 * and tells bars and listeners if something changed. It sets the bars without a notice, so they do
 * not drive the content back.
 */
#include "engine/toolkit/scroll_rect.h"

#include "engine/scene/time.h"

namespace Engine {
namespace {

// Gaps and overflows up to this size count as none, so that rounding does not set off the spring.
constexpr float slack = 0.001f;

/// How far the content moves when pulled `beyond` its edge in a view of `extent`: less and less.
float Resisted(float beyond, float extent) {
    if (!(extent > 0)) return 0;
    // Starts at 0.55 of the pull and approaches `extent` without reaching it: 100 beyond in a view
    // of 200 gives (1 − 1 / 1.275) · 200, about 43.
    return (1 - 1 / (std::abs(beyond) * 0.55f / extent + 1)) * extent * (beyond < 0 ? -1.0f : 1.0f);
}

/// A critically damped spring from `current` toward `target` that arrives in about `time`.
float Spring(float current, float target, float& speed, float time, float delta) {
    time = std::max(0.0001f, time);
    const float omega = 2 / time;
    const float x = omega * delta;
    // Approximates exp(−x) and stays between 0 and 1 however long the frame, so a large `delta`
    // does not make the spring blow up.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float pull = (speed + omega * change) * delta;
    speed = (speed - omega * pull) * decay;
    float next = target + (change + pull) * decay;
    // Never overshoot.
    if ((target - current > 0) == (next > target)) {
        next = target;
        speed = delta > 0 ? (next - target) / delta : 0;
    }
    return next;
}

}  // namespace

RectLayout* ScrollRect::View() const {
    if (viewport) return viewport.Get();
    return dynamic_cast<RectLayout*>(&GetTransform());
}

void ScrollRect::SetScrollbar(int axis, Ref<Scrollbar> bar) {
    if (scrollbars[axis]) scrollbars[axis]->onValueChanged.RemoveOwned(*this);
    scrollbars[axis] = std::move(bar);
    // While disabled it does not listen; `OnEnable` hooks the bar up later.
    if (IsActiveAndEnabled()) Listen(axis);
}

void ScrollRect::Listen(int axis) {
    if (!scrollbars[axis]) return;
    // Removed first so that listening again does not leave two handlers.
    scrollbars[axis]->onValueChanged.RemoveOwned(*this);
    scrollbars[axis]->onValueChanged.Add(
        *this, [this, axis](float value) { SetNormalizedPosition(axis, value); });
}

void ScrollRect::OnEnable() {
    Listen(0);
    Listen(1);
}

void ScrollRect::OnDisable() {
    for (const Ref<Scrollbar>& bar : scrollbars) {
        if (bar) bar->onValueChanged.RemoveOwned(*this);
    }
    dragging = false;
    velocity = {};
}

void ScrollRect::UpdateBounds() {
    const RectLayout* frame = View();
    if (!frame) return;
    const Rect rect = frame->GetRect();
    view = {rect.Min(), rect.Max()};
    if (!content) {
        bounds = view;
        return;
    }
    const Matrix4 toView = frame->WorldToLocal();
    Bounds found{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (const Vector3& corner : content->WorldCorners()) {
        const Vector2 at = toView.TransformPoint(corner).XY();
        found.min = {std::min(found.min.x, at.x), std::min(found.min.y, at.y)};
        found.max = {std::max(found.max.x, at.x), std::max(found.max.y, at.y)};
    }
    // Content smaller than the view counts as the view's size, placed about its pivot.
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = view.Size()[axis] - found.Size()[axis];
        if (excess <= 0) continue;
        const float shift = excess * (content->Pivot()[axis] - 0.5f);
        // With 60 to spare, a pivot of 0 gives a shift of −30, so `min` stays and `max` grows by
        // 60; a pivot of 0.5 moves both sides out by 30.
        found.min[axis] -= excess / 2 + shift;
        found.max[axis] += excess / 2 - shift;
    }
    bounds = found;
}

Vector2 ScrollRect::OffsetFor(Vector2 delta) const {
    Vector2 offset;
    if (movementType == Movement::Unrestricted) return offset;
    const bool axes[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        // The bounds are at least as large as the view, so at most one side shows a gap. With the
        // view from 0 to 100 and the bounds from 10 to 150, `low` is −10, which takes the content
        // back to the edge.
        const float low = view.min[axis] - (bounds.min[axis] + delta[axis]);
        const float high = view.max[axis] - (bounds.max[axis] + delta[axis]);
        if (low < -slack) {
            offset[axis] = low;
        } else if (high > slack) {
            offset[axis] = high;
        }
    }
    return offset;
}

void ScrollRect::MoveContent(Vector2 position) {
    if (!content) return;
    const Vector2 now = content->AnchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    // A NaN or infinite position would stick, since later moves start from the current one.
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
    if (position == now) return;
    content->SetAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEvent&) {
    velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
    const RectLayout* frame = View();
    if (!IsActiveAndEnabled() || !frame || !content) return;
    // One pointer at a time: a second finger, on the view or on a control inside it that relays
    // its drags here, moves nothing until the first one lets go.
    if (dragging && event.pointerId != dragPointer) return;
    const std::optional<Vector2> at = frame->ScreenToLocal(event.position);
    if (!at) return;
    UpdateBounds();
    // The drag is measured from these two starts rather than event by event, so a pull past an
    // edge is resisted once and not again on top of an already resisted position.
    pointerStart = *at;
    contentStart = content->AnchoredPosition();
    dragging = true;
    dragPointer = event.pointerId;
}

void ScrollRect::OnDrag(PointerEvent& event) {
    const RectLayout* frame = View();
    if (!dragging || event.pointerId != dragPointer || !IsActiveAndEnabled() || !frame ||
        !content) {
        return;
    }
    const std::optional<Vector2> at = frame->ScreenToLocal(event.position);
    if (!at) return;
    UpdateBounds();
    Vector2 position = contentStart + (*at - pointerStart);
    const Vector2 offset = OffsetFor(position - content->AnchoredPosition());
    position += offset;
    if (movementType == Movement::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            // `position` now sits at the edge; an offset of −100 in a view of 200 gives back about
            // 43 of the pull.
            if (offset[axis] != 0) position[axis] -= Resisted(offset[axis], view.Size()[axis]);
        }
    }
    MoveContent(position);
}

void ScrollRect::OnEndDrag(PointerEvent& event) {
    if (event.pointerId == dragPointer) dragging = false;
}

void ScrollRect::OnScroll(PointerEvent& event) {
    if (!IsActiveAndEnabled() || !content) return;
    UpdateBounds();
    Vector2 turn = event.scrollDelta;
    // A wheel turns one way: lend it to the one axis that scrolls.
    if (vertical && !horizontal && std::abs(turn.x) > std::abs(turn.y)) turn = {0, turn.x};
    if (horizontal && !vertical && std::abs(turn.y) > std::abs(turn.x)) turn = {turn.y, 0};
    // Turning away from the user shows what lies above, so the content goes down.
    Vector2 position = content->AnchoredPosition() - turn * scrollSensitivity;
    // Elastic movement may go past the edge here; `LateUpdate` springs it back.
    if (movementType == Movement::Clamped) {
        position += OffsetFor(position - content->AnchoredPosition());
    }
    MoveContent(position);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    UpdateBounds();
    const float delta = Time::UnscaledDelta();
    Vector2 offset = OffsetFor({});
    if (!dragging && delta > 0 && (offset != Vector2{} || velocity != Vector2{})) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == Movement::Elastic && offset[axis] != 0) {
                float speed = velocity[axis];
                position[axis] =
                    Spring(position[axis], position[axis] + offset[axis], speed, elasticity, delta);
                velocity[axis] = std::abs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // Raising to `delta` makes the loss independent of the frame rate: at 0.135, a
                // speed of 100 is 13.5 after one second however many frames it took.
                velocity[axis] *= std::pow(decelerationRate, delta);
                if (std::abs(velocity[axis]) < 1) velocity[axis] = 0;
                position[axis] += velocity[axis] * delta;
            } else {
                velocity[axis] = 0;
            }
        }
        if (movementType == Movement::Clamped) {
            offset = OffsetFor(position - content->AnchoredPosition());
            position += offset;
        }
        MoveContent(position);
    }
    // Needs `lastPosition` from the previous update, so it comes before the block that stores the
    // new one. The blend evens out jerky pointer moves: at 0.02 s it takes in a fifth of the
    // difference.
    if (dragging && inertia && delta > 0) {
        const Vector2 moved = (content->AnchoredPosition() - lastPosition) / delta;
        velocity = Lerp(velocity, moved, delta * 10);
    }
    if (view != lastView || bounds != lastBounds || content->AnchoredPosition() != lastPosition) {
        ShowOnScrollbars(offset);
        lastView = view;
        lastBounds = bounds;
        lastPosition = content->AnchoredPosition();
        // The stored state is already up to date here, so a listener that moves the content causes
        // another notice in the next update.
        onValueChanged.Emit(NormalizedPosition());
    }
}

void ScrollRect::ShowOnScrollbars(Vector2 offset) {
    for (int axis = 0; axis < 2; ++axis) {
        const Ref<Scrollbar>& bar = scrollbars[axis];
        if (!bar) continue;
        const float extent = bounds.Size()[axis];
        // Pulling past an edge shrinks the handle: a view of 200 over 800 shows 0.25, but 0.2
        // while 40 beyond.
        bar->SetSize(extent > 0 ? Clamp01((view.Size()[axis] - std::abs(offset[axis])) / extent)
                                : 1.0f);
        bar->SetValue(NormalizedAlong(axis), false);
    }
}

float ScrollRect::NormalizedAlong(int axis) const {
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    // Content that fits leaves nothing to divide by, so the answer is one end or the other.
    if (hidden <= slack) return view.min[axis] > bounds.min[axis] + slack ? 1.0f : 0.0f;
    return (view.min[axis] - bounds.min[axis]) / hidden;
}

Vector2 ScrollRect::NormalizedPosition() {
    UpdateBounds();
    return {NormalizedAlong(0), NormalizedAlong(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(0, position.x);
    SetNormalizedPosition(1, position.y);
}

void ScrollRect::SetNormalizedPosition(int axis, float position) {
    if (!content) return;
    UpdateBounds();
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    // With 600 hidden, 0.25 puts the content's low edge 150 before the view's. Positions outside 0
    // to 1 are not clamped.
    const float wantedMin = view.min[axis] - position * hidden;
    Vector2 place = content->AnchoredPosition();
    const float moved = place[axis] + wantedMin - bounds.min[axis];
    if (!std::isfinite(moved) || std::abs(moved - place[axis]) <= 0.01f) return;
    place[axis] = moved;
    content->SetAnchoredPosition(place);
    // A leftover glide would carry the content away from the place just set.
    velocity[axis] = 0;
    UpdateBounds();
}

}  // namespace Engine
