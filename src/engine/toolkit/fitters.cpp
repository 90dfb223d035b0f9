/*
 * Resizes an object's rectangle during layout, either to the sizes its layout sources report or to
 * a fixed ratio of width to height. `SetDirty`, which enabling also calls, only marks an active
 * fitter; the sizing itself happens later in `ApplyLayout`, which does nothing when the transform
 * is no `RectLayout`.
 */
#include "engine/toolkit/fitters.h"

namespace Engine {
namespace {

RectLayout* LayoutOf(const Component& component) {
    return dynamic_cast<RectLayout*>(&component.GetTransform());
}

}  // namespace

void ContentSizeFitter::SetDirty() {
    if (IsActiveAndEnabled()) MarkForLayout(*this);
}

void ContentSizeFitter::Awake() {
    Owner().GetOrAddComponent<RectLayout>();
}

void ContentSizeFitter::ApplyLayout() {
    RectLayout* layout = LayoutOf(*this);
    if (!layout) return;
    // Width first: the height of wrapped text depends on it.
    const Fit fits[2] = {horizontalFit, verticalFit};
    // Sizes are asked for inside the loop, so the height query comes after the new width is set.
    for (int axis = 0; axis < 2; ++axis) {
        if (fits[axis] == Fit::Unconstrained) continue;
        const LayoutSizes sizes = SizesOf(Owner(), axis);
        layout->SetSizeWithCurrentAnchors(axis,
                                          fits[axis] == Fit::MinSize ? sizes.min : sizes.preferred);
    }
}

void AspectRatioFitter::SetDirty() {
    if (IsActiveAndEnabled()) MarkForLayout(*this);
}

void AspectRatioFitter::Awake() {
    Owner().GetOrAddComponent<RectLayout>();
}

// Sizing in `ApplyLayout` may itself report a changed rectangle; `applying` keeps that from
// marking the fitter again.
void AspectRatioFitter::OnRectChanged() {
    if (!applying) SetDirty();
}

void AspectRatioFitter::ApplyLayout() {
    RectLayout* layout = LayoutOf(*this);
    // Written as a negation so that NaN is refused too.
    if (!layout || !(aspectRatio > 0) || !std::isfinite(aspectRatio)) return;
    applying = true;
    const Vector2 size = layout->Size();
    switch (aspectMode) {
        case Mode::None: break;
        case Mode::WidthControlsHeight:
            layout->SetSizeWithCurrentAnchors(1, size.x / aspectRatio);
            break;
        case Mode::HeightControlsWidth:
            layout->SetSizeWithCurrentAnchors(0, size.y * aspectRatio);
            break;
        case Mode::FitInParent:
        case Mode::EnvelopeParent: {
            const Vector2 parent = layout->ParentRect().Size();
            // At ratio 1, a 200 by 100 parent gives 100 by 100 when fitting and 200 by 200 when
            // enveloping.
            Vector2 wanted = parent;
            // Fitting keeps the side that would overflow; enveloping the side that would fall
            // short.
            if ((parent.y * aspectRatio < parent.x) == (aspectMode == Mode::FitInParent)) {
                wanted.x = parent.y * aspectRatio;
            } else {
                wanted.y = parent.x / aspectRatio;
            }
            layout->SetAnchorMin({0, 0});
            layout->SetAnchorMax({1, 1});
            layout->SetAnchoredPosition({});
            // The anchors span the parent, so the size is given as a difference: 100 by 100 in 200
            // by 100 is (-100, 0).
            layout->SetSizeDelta(wanted - parent);
            break;
        }
    }
    applying = false;
}

}  // namespace Engine
