/*
 * Moves a strip's content so that one page comes to rest, and passes each page change to Lua. The
 * drag handlers note only the pointer's direction; the end of a drag compares it with where the
 * content lies, picks a page and clears `isArrive`. `Update` then closes the distance frame by
 * frame until it sets `isArrive` again. Both rely on the page width that `CountNodes` last worked
 * out.
 */
#include "host/ui/page_strip.h"

#include <cmath>
#include "engine/motion/motion.h"
#include "engine/scene/time.h"
#include "engine/toolkit/layout_queue.h"
#include "engine/toolkit/ui_input.h"
#include "host/ui/form_adapters.h"
#include "host/ui/j_button.h"

namespace Corvane {

using Engine::RectLayout;

Engine::RectLayout* AutoAdsorptionScrollView::Content() const {
    return content ? dynamic_cast<RectLayout*>(&content->GetTransform()) : nullptr;
}

void AutoAdsorptionScrollView::UnsubscribeCallback() {
    if (switchCallback) switchCallback.Release();
    switchCallback = nullptr;
}

void AutoAdsorptionScrollView::CountNodes() {
    nodeCount = 0;
    RectLayout* layout = Content();
    if (!layout) return;
    // Inactive children add 0, so hidden pages neither count nor take a share of the width.
    for (const Engine::SceneObject* child : content->Children()) nodeCount += child->ActiveSelf();
    // No pages, no width: the strip then stays where it is.
    nodeWidth = nodeCount > 0 ? layout->Size().x / float(nodeCount) : 0;
}

int AutoAdsorptionScrollView::GetCurNodeCount() {
    CountNodes();
    return curNode;
}

int AutoAdsorptionScrollView::GetMaxNodeCount() {
    CountNodes();
    return nodeCount;
}

bool AutoAdsorptionScrollView::ToAppointNode(int appointNode) {
    // The layout is rebuilt first because the page width is read from the content's size.
    Engine::Ui::Rebuild();
    CountNodes();
    if (appointNode < 0 || appointNode > nodeCount - 1) return false;
    isArrive = false;
    // Lua hears of the new page while the strip still reports the old one.
    if (appointNode != curNode && switchCallback) switchCallback.Call(appointNode);
    curNode = targetNode = appointNode;
    return true;
}

void AutoAdsorptionScrollView::OnBeginDrag(Engine::PointerEvent& event) {
    if (QN::JButton::LOCK_UI_NUM != 0) return;
    isTouch = true;
    lastTouchPos = curTouchPos = event.position.x;
}

void AutoAdsorptionScrollView::OnDrag(Engine::PointerEvent& event) {
    if (QN::JButton::LOCK_UI_NUM != 0) return;
    curTouchPos = event.position.x;
    // A step without horizontal movement keeps the last direction.
    if (curTouchPos != lastTouchPos) switchTargetIsLeft = curTouchPos > lastTouchPos;
    lastTouchPos = curTouchPos;
}

void AutoAdsorptionScrollView::OnEndDrag(Engine::PointerEvent&) {
    if (QN::JButton::LOCK_UI_NUM != 0) return;
    isTouch = false;
    isArrive = false;
    CountNodes();
    RectLayout* layout = Content();
    const float x = layout ? layout->AnchoredPosition().x : 0;
    // With pages 100 wide, page 1 current and the content at x = -80, 100 > 80 holds: the content
    // lies towards page 0.
    offsetIsLeft = nodeWidth * float(curNode) > -x;
    // The page changes only when the last movement and the displacement agree, so pulling back
    // before release returns to the current page.
    if (switchTargetIsLeft == offsetIsLeft) {
        const int candidate = switchTargetIsLeft ? curNode - 1 : curNode + 1;
        if (candidate >= 0 && candidate < nodeCount) {
            // Unlike in `ToAppointNode`, the page is stored before the call, so Lua already reads
            // the new one.
            curNode = targetNode = candidate;
            if (switchCallback) switchCallback.Call(candidate);
            return;
        }
    }
    targetNode = curNode;
}

void AutoAdsorptionScrollView::Update() {
    if (isTouch || isArrive) return;
    RectLayout* layout = Content();
    if (!layout) return;
    if (nodeCount == 0) {
        isArrive = true;  // no page to settle on
        return;
    }
    // The clamp stops a slow frame from overshooting: 0.1 s at speed 12 gives 1.2, cut to 1, which
    // lands on the page.
    const float t = std::clamp(Engine::Time::Delta() * speed, 0.0f, 1.0f);
    Engine::Vector2 at = layout->AnchoredPosition();
    at.x += (-nodeWidth * float(targetNode) - at.x) * t;
    layout->SetAnchoredPosition(at);
    // Each step covers only a share of the distance, so a small tolerance ends the movement.
    if (std::fabs(nodeWidth * float(targetNode) + at.x) <= 0.05f) isArrive = true;
}

}  // namespace Corvane
