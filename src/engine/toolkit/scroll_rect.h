#pragma once

#include "engine/toolkit/scroll_bar.h"

namespace Engine {

/// Moves `content` within `viewport` (its own rectangle unless set) as it is dragged or scrolled.
///
/// Elastic movement lets the content be pulled past its edges with growing resistance and springs
/// back in about `elasticity` seconds; clamped movement stops at the edges; unrestricted movement
/// has none. With `inertia` the content glides on after a drag, its speed falling to
/// `decelerationRate` of itself each second. The scroll bars follow and drive it. Main thread only.
class ScrollRect : public Behaviour,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    Ref<RectLayout> content;
    Ref<RectLayout> viewport;
    bool horizontal = true;
    bool vertical = true;
    Movement movementType = Movement::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    Vector2 velocity;  ///< Units per second.
    Event<Vector2> onValueChanged;

    Ref<Scrollbar> HorizontalScrollbar() const { return scrollbars[0]; }
    Ref<Scrollbar> VerticalScrollbar() const { return scrollbars[1]; }
    void SetHorizontalScrollbar(Ref<Scrollbar> bar) { SetScrollbar(0, std::move(bar)); }
    void SetVerticalScrollbar(Ref<Scrollbar> bar) { SetScrollbar(1, std::move(bar)); }

    /// 0 shows the content's left or bottom edge and 1 its right or top edge.
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    void SetNormalizedPosition(int axis, float position);
    void StopMovement() { velocity = {}; }

    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 Size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };

    RectLayout* View() const;
    void SetScrollbar(int axis, Ref<Scrollbar> bar);
    void Listen(int axis);
    void UpdateBounds();
    /// How far the content, moved by `delta`, must move back to sit within the view.
    Vector2 OffsetFor(Vector2 delta) const;
    void MoveContent(Vector2 position);
    void ShowOnScrollbars(Vector2 offset);
    float NormalizedAlong(int axis) const;

    Ref<Scrollbar> scrollbars[2];
    Bounds view, bounds, lastView, lastBounds;
    Vector2 lastPosition;
    Vector2 pointerStart, contentStart;
    bool dragging = false;
    int dragPointer = 0;  ///< The pointer that the drag follows.
};

}  // namespace Engine
