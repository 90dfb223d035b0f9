/*
 * Puts an object's active children in a row or a column. A change goes through SetDirty, which
 * queues the group and passes the news upward; the queue later calls ApplyLayout, which runs
 * Arrange with `applying` set. Arrange settles x and then y, each time gathering the children
 * anew, weighing what they claim against the room there is, and writing an inset and a size to
 * each. SizesAlong answers from the same totals, so a nested group claims what it would lay out.
 */
#include "engine/toolkit/layout_group.h"

namespace Engine {
namespace {

float PaddingAlong(const Padding& padding, int axis) {
    return static_cast<float>(axis == 0 ? padding.left + padding.right
                                        : padding.top + padding.bottom);
}

}  // namespace

void LayoutGroup::SetDirty() {
    // Once queued, the groups above have been told already.
    if (!IsActiveAndEnabled() || IsQueued()) return;
    MarkForLayout(*this);
    // Marks the other controllers of this object as well, and those of the groups above, whose own
    // sizes may depend on this one.
    NoteSizesChanged(Owner());
}

void LayoutGroup::Awake() {
    Owner().GetOrAddComponent<RectLayout>();
}

void LayoutGroup::OnDisable() {
    // The groups above no longer count this one's sizes.
    if (SceneObject* parent = Owner().Parent()) NoteSizesChanged(*parent);
}

void LayoutGroup::OnChildLayoutChanged() {
    // Placing a child makes its rect layout call back here. The queued flag is already cleared by
    // then, so without this test a layout that resizes a child would queue itself again.
    if (!applying) SetDirty();
}

RectLayout& LayoutGroup::Own() const {
    // Unchecked: ApplyLayout tests the type before Arrange can get here.
    return static_cast<RectLayout&>(GetTransform());
}

const std::vector<RectLayout*>& LayoutGroup::Children() {
    // Each call refills the same vector, so a reference from an earlier call shows the new
    // contents.
    children.clear();
    for (SceneObject* child : Owner().Children()) {
        if (!child->ActiveInHierarchy()) continue;
        if (auto* layout = dynamic_cast<RectLayout*>(&child->GetTransform())) {
            children.push_back(layout);
        }
    }
    return children;
}

float LayoutGroup::StartOffset(int axis, float required) const {
    const float available = Own().Size()[axis];
    // With 200 available, 10 of padding on each side and 100 required, the surplus is 80; centred,
    // the run starts at 10 + 80 × 0.5 = 50.
    const float surplus = available - required - PaddingAlong(padding, axis);
    const float start = static_cast<float>(axis == 0 ? padding.left : padding.top);
    return start + surplus * AlignmentAlong(childAlignment, axis);
}

void LayoutGroup::Place(RectLayout& child, int axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis, position, size);
}

void LayoutGroup::ApplyLayout() {
    if (!dynamic_cast<RectLayout*>(&GetTransform())) return;
    applying = true;
    struct Done {
        bool& flag;
        // A destructor clears the flag, so it is reset even when Arrange throws; left set, the
        // group would ignore its children's changes from then on.
        ~Done() { flag = false; }
    } done{applying};
    Arrange();
}

LayoutSizes LinearLayoutGroup::ChildSizes(const RectLayout& child, int along) const {
    const bool controls = along == 0 ? childControlWidth : childControlHeight;
    const bool expands = along == 0 ? childForceExpandWidth : childForceExpandHeight;
    LayoutSizes sizes;
    if (controls) {
        sizes = SizesOf(child.Owner(), along);
    } else {
        // A child that keeps its own size claims exactly that, so its slot is never smaller than
        // the child.
        sizes.min = sizes.preferred = child.Size()[along];
    }
    if (expands) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutSizes LinearLayoutGroup::Total(int along) const {
    LayoutSizes total;
    int count = 0;
    for (const SceneObject* object : Owner().Children()) {
        const auto* child = dynamic_cast<const RectLayout*>(&object->GetTransform());
        // Must pass over the same children as Children does, or the sums and gaps would not match
        // what ArrangeAlong places.
        if (!object->ActiveInHierarchy() || !child) continue;
        const LayoutSizes sizes = ChildSizes(*child, along);
        ++count;
        if (along == axis) {
            total.min += sizes.min;
            total.preferred += sizes.preferred;
            total.flexible += sizes.flexible;
        } else {
            total.min = std::max(total.min, sizes.min);
            total.preferred = std::max(total.preferred, sizes.preferred);
            total.flexible = std::max(total.flexible, sizes.flexible);
        }
    }
    // Gaps lie between children only: three with a spacing of 10 add 20, one or none adds nothing.
    const float gaps = along == axis && count > 1 ? spacing * static_cast<float>(count - 1) : 0;
    total.min += gaps + PaddingAlong(padding, along);
    total.preferred += gaps + PaddingAlong(padding, along);
    return total;
}

LayoutSizes LinearLayoutGroup::SizesAlong(int along) const {
    return Total(along);
}

void LinearLayoutGroup::Arrange() {
    // Widths come first, so that a child whose height depends on its width is asked for the height
    // once the width is set.
    ArrangeAlong(0);
    ArrangeAlong(1);
}

void LinearLayoutGroup::ArrangeAlong(int along) {
    const std::vector<RectLayout*>& row = Children();
    const bool controls = along == 0 ? childControlWidth : childControlHeight;
    const float alignment = AlignmentAlong(childAlignment, along);
    const float available = Own().Size()[along];

    if (along != axis) {
        const float inner = available - PaddingAlong(padding, along);
        for (RectLayout* child : row) {
            const LayoutSizes sizes = ChildSizes(*child, along);
            const float wanted = sizes.flexible > 0 ? inner : sizes.preferred;
            // The room inside the padding caps the size, but the minimum wins: with 100 inside, a
            // preferred 150 becomes 100, while a minimum of 120 stays 120 and sticks out.
            const float size = std::max(sizes.min, std::min(inner, wanted));
            const float start = StartOffset(along, size);
            if (controls) {
                Place(*child, along, start, size);
            } else {
                const float own = child->Size()[along];
                Place(*child, along, start + (size - own) * alignment, own);
            }
        }
        return;
    }

    // Two children of minimum 50 and preferred 100, without gaps or padding, total 100 and 200. In
    // 150 each gets 75, halfway. In 260, with flexible shares of 1 and 2, the 60 left over gives
    // 20 a share: 120 and 140.
    const LayoutSizes total = Total(along);
    // Between the minimum and the preferred total, children grow from their minimum toward their
    // preferred size together; beyond it, the flexible ones share what is left.
    const float toPreferred = total.preferred != total.min
                                  ? Clamp01((available - total.min) / (total.preferred - total.min))
                                  : 1.0f;
    const float perFlexible = available > total.preferred && total.flexible > 0
                                  ? (available - total.preferred) / total.flexible
                                  : 0.0f;
    // The totals include the padding, which StartOffset adds itself, so it is taken off here. With
    // a flexible child the run counts as filling all the room and starts right at the padding.
    float position =
        StartOffset(along, total.flexible > 0 ? available - PaddingAlong(padding, along)
                                              : total.preferred - PaddingAlong(padding, along));
    for (RectLayout* child : row) {
        const LayoutSizes sizes = ChildSizes(*child, along);
        const float size =
            Lerp(sizes.min, sizes.preferred, toPreferred) + sizes.flexible * perFlexible;
        if (controls) {
            Place(*child, along, position, size);
        } else {
            const float own = child->Size()[along];
            Place(*child, along, position + (size - own) * alignment, own);
        }
        // Moves on by the slot, not by the child's own size, which may be smaller.
        position += size + spacing;
    }
}

}  // namespace Engine
