/*
 * Snaps a scroll view to one of its nodes and scales the nodes by their distance from a marker. A
 * drag's end or `ToAppointNode` sets `ChooseId`, from which `EndMove` derives the content position
 * and goes there by tween or at once. Every change of the scroll value runs the scaling pass. The
 * node list is refreshed when a drag begins, when a node is appointed, or when the scaling pass
 * finds it empty.
 */
#include "host/ui/pelto_scroll_view.h"

#include <cmath>

#include "engine/motion/motion.h"

namespace Corvane {

using Engine::Ref;
using Engine::Vector2;

void PeltoScrollView::Awake() {
    ScrollRect::Awake();
    onValueChanged.Add(*this, [this](Vector2) { ScaleNearCenter(); });
}

void PeltoScrollView::Start() {
    inertia = false;
    if (!adaptive) return;
    Engine::LinearLayoutGroup* group = Group();
    const auto* marker = center ? dynamic_cast<const Engine::RectLayout*>(center.Get()) : nullptr;
    if (!group || !marker) return;
    const Vector2 size = dynamic_cast<const Engine::RectLayout&>(GetTransform()).Size();
    const Vector2 at = marker->AnchoredPosition();
    if (horizontal) {
        // The padding lets the first and last nodes reach the marker. In a view 600 wide with
        // nodes 200 wide, a marker at 0 gives 200 on both sides; a marker at 50 gives 250 left and
        // 150 right.
        group->padding.left = Engine::ToInt(std::ceil(size.x / 2 + at.x - nodeSize.x / 2));
        group->padding.right = Engine::ToInt(std::ceil(size.x / 2 - at.x - nodeSize.x / 2));
    } else {
        // The signs are swapped against the horizontal case because y grows upwards while top
        // padding pushes down.
        group->padding.top = Engine::ToInt(std::ceil(size.y / 2 - at.y - nodeSize.y / 2));
        group->padding.bottom = Engine::ToInt(std::ceil(size.y / 2 + at.y - nodeSize.y / 2));
    }
    group->SetDirty();
}

void PeltoScrollView::OnDestroy() {
    handles.ReleaseAll();
    if (tween && tween->IsActive()) tween->Kill();
}

Engine::LinearLayoutGroup* PeltoScrollView::Group() const {
    if (!content) return nullptr;
    if (horizontal) return content->Owner().GetComponent<Engine::HorizontalLayoutGroup>().Get();
    return content->Owner().GetComponent<Engine::VerticalLayoutGroup>().Get();
}

// Inactive children are listed too, so they take up node numbers.
void PeltoScrollView::UpdateNode() {
    allNodes.clear();
    if (!content) return;
    for (Engine::SceneObject* child : content->Owner().Children()) {
        allNodes.emplace_back(&child->GetTransform());
    }
}

void PeltoScrollView::ScaleNearCenter() {
    if (allNodes.empty()) UpdateNode();
    if (!center) return;
    const int axis = horizontal ? 0 : 1;
    // The pass walks a copy because the Lua call below may reach `ToAppointNode`, which rebuilds
    // `allNodes`.
    const std::vector<Ref<Engine::Transform>> nodes = allNodes;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // Checked again for each node, since an earlier Lua call may have destroyed a node, the
        // marker or this view.
        if (!nodes[i] || !center || IsDying()) continue;
        const float d = std::fabs(nodes[i]->Position()[axis] - center->Position()[axis]);
        if (d < gapCenter) {
            // With scales 0.8 to 1 and a gap of 200, distance 0 gives 1.04, cut to 1; 100 gives
            // 0.89; from 160 on it stays at 0.8. The inner maximum keeps the clamp's bounds in
            // order when `maxScale` is below `minScale`.
            const float s = std::clamp(minScale + (minScale - d / gapCenter) * 0.3f, minScale,
                                       std::max(minScale, maxScale));
            nodes[i]->SetLocalScale({s, s, s});
            // Runs for each node within the gap, so one pass can report several numbers.
            if (switchCallback) switchCallback.Call(int(i) + 1);
        } else {
            nodes[i]->SetLocalScale({minScale, minScale, minScale});
        }
    }
}

void PeltoScrollView::OnBeginDrag(Engine::PointerEvent& event) {
    ScrollRect::OnBeginDrag(event);
    UpdateNode();
    // A snap still running would pull the content against the drag.
    if (tween) tween->Kill();
}

void PeltoScrollView::OnEndDrag(Engine::PointerEvent& event) {
    ScrollRect::OnEndDrag(event);
    const Engine::LinearLayoutGroup* group = Group();
    const Engine::Padding padding = group ? group->padding : Engine::Padding{};
    const Vector2 at = content ? content->AnchoredPosition() : Vector2{};
    ChooseId = -1;
    float nearest = 0;
    for (std::size_t i = 0; i < allNodes.size(); ++i) {
        const auto* node = dynamic_cast<const Engine::RectLayout*>(allNodes[i].Get());
        if (!node) continue;
        const Vector2 place = node->AnchoredPosition();
        // For a node at x = 500 with left padding 200 and width 200, the content's resting place
        // is -200; content at -180 is then 20 away.
        const float distance =
            horizontal ? std::fabs(-at.x - (place.x - float(padding.left) - nodeSize.x * 0.5f))
                       : std::fabs(at.y - (-place.y - float(padding.top) - nodeSize.y * 0.5f));
        // The first node found is taken whatever its distance; on a tie the earlier one stays.
        if (ChooseId < 0 || distance < nearest) {
            ChooseId = int(i);
            nearest = distance;
        }
    }
    // An end function takes over from the snap: the content stays put unless Lua moves it. It gets
    // 0 when no node was found.
    if (endCallback) {
        endCallback.Call(ChooseId + 1);
        return;
    }
    EndMove(false);
}

// `ChooseId` 2 with nodes 200 wide and spacing 10 gives -420 horizontally; vertically the content
// moves up, so the sign is positive.
float PeltoScrollView::CalculateTargetNodePos() const {
    const Engine::LinearLayoutGroup* group = Group();
    const float spacing = group ? group->spacing : 0;
    const float chosen = float(ChooseId);
    return horizontal ? -(nodeSize.x * chosen + spacing * chosen)
                      : nodeSize.y * chosen + spacing * chosen;
}

void PeltoScrollView::EndMove(bool isNotMove) {
    if (!content) return;
    const float target = CalculateTargetNodePos();
    // Two live tweens would both write the same axis.
    if (tween && tween->IsActive()) tween->Kill();
    const int axis = horizontal ? 0 : 1;
    if (isNotMove) {
        Vector2 at = content->AnchoredPosition();
        at[axis] = target;
        content->SetAnchoredPosition(at);
        return;
    }
    // The tween's functions hold their own reference and test it, as the content may go before the
    // tween ends. They write one axis and reread the other each time.
    const Ref<Engine::RectLayout> moved = content;
    tween = Engine::Motion::To<float>(
        [moved, axis] { return moved ? moved->AnchoredPosition()[axis] : 0.0f; },
        [moved, axis](float value) {
            if (!moved) return;
            Vector2 at = moved->AnchoredPosition();
            at[axis] = value;
            moved->SetAnchoredPosition(at);
        },
        target, moveSpeed, moved.Get());
    tween->SetEase(Engine::Ease::InOutSine);
    // Held weakly, so the completion does nothing once the view is gone.
    const Engine::WeakRef<PeltoScrollView> self(this);
    tween->onComplete = [self] {
        if (!self) return;
        self->isEnd = true;
        // The extra `true` tells the end of a snap from the calls made while scaling.
        if (!self->endCallback && self->switchCallback) {
            self->switchCallback.Call(self->ChooseId + 1, true);
        }
    };
}

void PeltoScrollView::ToAppointNode(int appointNode, bool isNotMove) {
    isEnd = false;
    UpdateNode();
    const int i = appointNode - 1;
    if (i < 0 || i > int(allNodes.size()) - 1) return;
    ChooseId = i;
    // Sizes are set here without the marker; later scroll changes scale the nodes by distance
    // again.
    for (std::size_t n = 0; n < allNodes.size(); ++n) {
        const float s = int(n) == i ? maxScale : minScale;
        allNodes[n]->SetLocalScale({s, s, s});
    }
    EndMove(isNotMove);
}

}  // namespace Corvane
