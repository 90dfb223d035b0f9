/*
 * Scrolls a row of cards by moving the content's local x, where x = −`itemWidth` × k brings card k
 * to the centre. `RefreshScrollView` measures the cards, makes the copies for looping and places
 * them all. After that, `updateContent` derives wrap, scale, stacking and centre index from x
 * alone, whether a drag or the easing in `Update` moved it. `autoScrolling` and `isDraging` decide
 * which of the two is in charge.
 */
#include "host/ui/gallery_ui.h"

#include <cmath>

#include "engine/scene/instantiate.h"
#include "engine/scene/time.h"
#include "host/ui/j_button.h"

namespace Corvane {

using Engine::RectLayout;

void GalleryUI::Awake() {
    if (!scrollRect) return;
    // Inertia would keep moving the content after a release, against the easing in `Update`.
    scrollRect->inertia = false;
    scrollRect->movementType = Engine::ScrollRect::Movement::Clamped;
}

void GalleryUI::ClearScrollView() {
    // The destruction below must be immediate, because the loop ends only when `ChildCount`
    // reaches 0.
    if (!contentRect) return;
    while (contentRect->ChildCount() > 0) contentRect->GetChild(0).Owner().DestroyImmediate();
    startChildren.clear();
    maxChildCount = 0;
}

void GalleryUI::SetContentX(float x) {
    Engine::Vector3 at = contentRect->LocalPosition();
    at.x = x;
    contentRect->SetLocalPosition(at);
}

void GalleryUI::RefreshScrollView() {
    defaultCenterIndex = DEFAULT_CENTER_INDEX;
    const int n = contentRect->ChildCount();
    startChildrenCount = n;
    if (n == 0) {
        contentRect->SetSizeDelta({0, 0});
        return;
    }
    // The first card's size and height stand for all cards. The cast throws if that card has no
    // rect layout.
    auto& first = dynamic_cast<RectLayout&>(contentRect->GetChild(0));
    const Engine::Vector2 card = first.Size();
    startChildren.clear();
    // No card has index −1, so the `updateContent` call below takes its centre as new, stacks the
    // cards and calls `ItemRender`.
    oldCenter = -1;
    const float viewWidth = scrollRect
                                ? dynamic_cast<RectLayout&>(scrollRect->GetTransform()).Size().x
                                : contentRect->Size().x;
    firstItemStartX = viewWidth / 2;
    // This is the step between cards, not their width: cards 300 wide stand 150 apart.
    itemWidth = card.x / 2;
    centerOffsetY = first.LocalPosition().y;
    if (sideCount <= 0) sideCount = 1;
    sideScaleOffset = (1 - SCALE_MIN) / float(sideCount);
    int copies = 1;
    if (isLoop) {
        // Wrapping shifts by a whole set, so there must be spare cards on both sides. With
        // `sideCount` 2 at least 15 cards are wanted: 4 cards give ceil(15 / 4) = 4 copies, and 10
        // cards give the minimum of 3.
        copies = std::max(3, int(std::ceil((6.0 * sideCount + 3) / double(n))));
    }
    if (defaultCenterIndex < 0) {
        defaultCenterIndex = n * copies / 2;
    } else if (copies >= 2) {
        // Moves the start to the same card in a middle copy: index 1 of 5 cards in 3 copies
        // becomes 6.
        defaultCenterIndex += n * (copies / 2);
    }
    for (int c = 0; c < copies; ++c) {
        for (int j = 0; j < n; ++j) {
            // Relies on copies being added behind the originals, so that child j is still original
            // card j.
            Engine::Transform* child = &contentRect->GetChild(j);
            if (c > 0)
                child = &Engine::Instantiate(child->Owner(), &contentRect->Owner())->GetTransform();
            const int k = j + c * n;
            child->Owner().name = "node_" + std::to_string(k);
            if (auto* layout = dynamic_cast<RectLayout*>(child)) {
                layout->SetAnchoredPosition(
                    {firstItemStartX + itemWidth * float(k), centerOffsetY});
            }
            startChildren.emplace_back(child);
        }
    }
    const int count = static_cast<int>(startChildren.size());
    contentRect->SetSizeDelta({card.x + itemWidth * float(count + 1), card.y});
    maxChildCount = count;
    SetContentX(-itemWidth * float(defaultCenterIndex));
    updateContent();
    lastDragEndTime = Engine::Time::UnscaledNow();
}

void GalleryUI::updateContent() {
    if (!Measured() || maxChildCount == 0) return;
    float x = contentRect->LocalPosition().x;
    // Keeps x within one set of the start position. With 5 cards, step 150 and start index 7 the
    // range is −1800 to −300, so −290 becomes −1040, which shows the same card. An ease is left
    // alone, since its target was computed for the unshifted x.
    if (!autoScrolling) {
        const float n = float(startChildrenCount), d = float(defaultCenterIndex);
        if (x > itemWidth * (n - d)) {
            x -= itemWidth * n;
        } else if (x < itemWidth * (-d - n)) {
            x += itemWidth * n;
        }
        SetContentX(x);
    }
    const int centre =
        std::clamp(Engine::RoundToInt(std::fabs(x / itemWidth)), 0, maxChildCount - 1);
    // Without a range of scales the cards keep their height.
    const float shrink = 1 - SCALE_MIN;
    for (int i = 0; i < maxChildCount && i < contentRect->ChildCount(); ++i) {
        auto* child = dynamic_cast<RectLayout*>(&contentRect->GetChild(i));
        if (!child) continue;
        // Distance from the centre in steps, capped at `sideCount`. With `SCALE_MIN` 0.72 and two
        // side cards, distance 1 gives scale 0.86 and half of `OFFSET_Y`; from 2 on it is 0.72 and
        // the full offset.
        const float d =
            std::min(std::fabs((child->LocalPosition().x + x - firstItemStartX) / itemWidth),
                     float(sideCount));
        const float s = 1 - sideScaleOffset * d;
        child->SetLocalScale({s, s, 1});
        const float lowered = shrink == 0 ? 0 : OFFSET_Y * (1 - s) / shrink;
        child->SetAnchoredPosition({child->AnchoredPosition().x, centerOffsetY + lowered});
    }
    if (centre != oldCenter) {
        // Later siblings are drawn on top. Each move shifts the others, so the order of the loop
        // matters: five cards in order with centre 2 end as 4, 0, 3, 1, 2.
        for (int i = 0; i < maxChildCount && i < int(startChildren.size()); ++i) {
            if (!startChildren[std::size_t(i)]) continue;
            const int place = i < centre    ? i + 1
                              : i == centre ? maxChildCount - 1
                                            : maxChildCount - 1 - i;
            startChildren[std::size_t(i)]->Owner().SetSiblingIndex(place);
        }
        oldCenter = centre;
        // `oldCenter` is already set, so `CenterIndex` agrees inside the callback. The index
        // counts loop copies: 7 with 5 cards is original card 2.
        if (ItemRender) ItemRender.Call(centre);
        return;
    }
    oldCenter = centre;
}

bool GalleryUI::isOutRange(float targetX) const {
    const int i = Engine::RoundToInt(-targetX / itemWidth);
    return i < 0 || i >= contentRect->ChildCount();
}

void GalleryUI::EaseTo(float target) {
    scrollToTargetX = target;
    // A target beyond the first or last card starts no ease, so a step past either end does
    // nothing.
    if (!isOutRange(target)) autoScrolling = true;
}

void GalleryUI::MoveBy(float cards) {
    if (autoScrolling || !Measured()) return;
    // Positive `cards` moves the content right, towards lower indices. From x −1050 with step 150,
    // −1 leads to −1200, which is card 8.
    EaseTo(contentRect->LocalPosition().x + itemWidth * cards);
}

void GalleryUI::JumpIndex(int index) {
    if (autoScrolling || !Measured()) return;
    EaseTo(-itemWidth * float(index));
}

void GalleryUI::Update() {
    if (!Measured()) return;
    if (autoScrolling && !isDraging) {
        float x = contentRect->LocalPosition().x;
        const float target = scrollToTargetX;
        // Each frame covers a fixed share of the remaining way: at 0.1, a distance of 150 shrinks
        // by 15, then by 13.5. The last unit is snapped, as the steps alone would not land on the
        // target.
        if (x > target + 1) {
            x -= (x - target) * AUTO_SLIDE_SPEED_RADIO;
        } else if (x < target - 1) {
            x += (target - x) * AUTO_SLIDE_SPEED_RADIO;
        } else {
            x = target;
            // Cleared before `updateContent`, so that the final position can be wrapped in the
            // same frame.
            autoScrolling = false;
        }
        SetContentX(x);
        updateContent();
    } else if (isLoop && !isDraging &&
               Engine::Time::UnscaledNow() - lastDragEndTime >= autoScrollDelay) {
        // The drag time is not renewed here, so once the delay has passed each finished ease is
        // followed by the next step.
        moveLeft();
    }
}

void GalleryUI::OnBeginDrag(Engine::PointerEvent&) {
    if (QN::JButton::LOCK_UI_NUM > 0) return;
    isDraging = true;
    autoScrolling = false;
}

void GalleryUI::OnDrag(Engine::PointerEvent&) {
    if (QN::JButton::LOCK_UI_NUM > 0) return;
    // Only follows the content, which the scroll rect moves for the same drag.
    updateContent();
}

void GalleryUI::OnEndDrag(Engine::PointerEvent&) {
    if (QN::JButton::LOCK_UI_NUM > 0) return;
    if (Measured()) {
        // Eases to the centre that the last `updateContent` found.
        scrollToTargetX = -itemWidth * float(oldCenter);
        autoScrolling = true;
    }
    lastDragEndTime = Engine::Time::UnscaledNow();
    isDraging = false;
}

}  // namespace Corvane
