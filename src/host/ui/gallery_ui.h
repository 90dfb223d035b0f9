#pragma once

#include "engine/toolkit/scroll_rect.h"

namespace Corvane {

/// Turns the children of a scroll rect's content into a horizontal carousel of cards half a card
/// apart: the centre card is full size and on top, the `sideCount` cards beside it shrink step by
/// step, a drag eases to the nearest card, and `ItemRender` hears each new centre index (from 0).
/// With `isLoop` the cards are repeated so that it scrolls without end, and it moves on by itself
/// `autoScrollDelay` seconds after the last drag. It sits beside the scroll rect and takes the same
/// drags, which it ignores while the UI input lock is above 0.
///
/// Until `RefreshScrollView` has measured cards that are wider than nothing, it stays still.
/// Main thread only.
class GalleryUI final : public Engine::Behaviour,
                        public Engine::BeginDragHandler,
                        public Engine::DragHandler,
                        public Engine::EndDragHandler {
public:
    enum NextCardDirection { Left = -1, Right = 1 };

    Engine::Ref<Engine::ScrollRect> scrollRect;
    Engine::Ref<Engine::RectLayout> contentRect;
    Engine::Function ItemRender;  ///< (centre index)
    float SCALE_MIN = 0.72f;
    float OFFSET_Y = 0;
    float AUTO_SLIDE_SPEED_RADIO = 0.1f;
    int DEFAULT_CENTER_INDEX = 0;  ///< Negative centres the middle card.
    NextCardDirection NEXT_CARD_DIR = Left;
    int sideCount = 2;
    bool isLoop = false;
    bool isAutoScroll = false;  ///< Kept for scripts; the automatic advance follows `isLoop`.
    float autoScrollDelay = 5;

    /// Destroys every card at once.
    void ClearScrollView();
    void RefreshScrollView();
    void moveLeft() { MoveBy(float(NEXT_CARD_DIR)); }
    void moveRight() { MoveBy(-float(NEXT_CARD_DIR)); }
    void JumpIndex(int index);
    int CenterIndex() const { return oldCenter; }
    bool Easing() const { return autoScrolling; }

    void OnBeginDrag(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent& event) override;
    void OnEndDrag(Engine::PointerEvent& event) override;

private:
    void Awake() override;
    void Update() override;
    void updateContent();
    void MoveBy(float cards);
    void EaseTo(float target);
    bool isOutRange(float targetX) const;
    void SetContentX(float x);
    bool Measured() const { return itemWidth != 0 && contentRect; }

    std::vector<Engine::Ref<Engine::Transform>> startChildren;
    int startChildrenCount = 0, maxChildCount = 0;
    float itemWidth = 0, firstItemStartX = 0, centerOffsetY = 0, sideScaleOffset = 0;
    int defaultCenterIndex = 0, oldCenter = -1;
    bool autoScrolling = false, isDraging = false;
    float scrollToTargetX = 0;
    double lastDragEndTime = 0;  ///< On the unscaled clock.
};

}  // namespace Corvane
