/*
 * Adapts backgrounds and widgets to wide screens by overriding the reaction to a change of screen
 * size. Each override either lays the object out for a wide screen or reverts to the layout stored
 * in Awake.
 */
#include "host/fx/resolution_bg_fix.h"

#include "engine/toolkit/fitters.h"

namespace Corvane {

void ResolutionBGFix::Awake() {
    // The base stores the original anchors and size, and the fitter's setting is stored next. Both
    // must precede UpdateScreenMatch, which can already change them.
    ResolutionChangeMonoBehaviour::Awake();
    if (const Engine::AspectRatioFitter* fitter = Fitter()) {
        cacheAspectRatioFitterEnabled = fitter->Enabled();
    }
    UpdateScreenMatch();
}

Engine::AspectRatioFitter* ResolutionBGFix::Fitter() const {
    return Owner().FindComponent<Engine::AspectRatioFitter>();
}

Engine::Vector2 ResolutionBGFix::Widen() {
    const float width = ScreenFit::WideWidth();
    float height = 1080;
    if (Engine::AspectRatioFitter* fitter = Fitter()) {
        fitter->SetEnabled(false);
        // At 2400x1080 the width is about 2400; a fitter ratio of 2 makes the height 1200 instead
        // of 1080.
        height = width / fitter->aspectRatio;
    }
    Engine::RectLayout& layout = Layout();
    layout.SetAnchorMin({0.5f, 0.5f});
    layout.SetAnchorMax({0.5f, 0.5f});
    return {width, height};
}

void ResolutionBGFix::RevertWithFitter() {
    Revert();
    if (Engine::AspectRatioFitter* fitter = Fitter()) {
        fitter->SetEnabled(cacheAspectRatioFitterEnabled);
    }
}

void ResolutionBGFix::OnUpdateScreenMatch() {
    if (ScreenFit::IsWide()) {
        Layout().SetSizeDelta(Widen());
    } else {
        RevertWithFitter();
    }
}

void ResolutionBGWithOffsetFix::OnUpdateScreenMatch() {
    if (!ScreenFit::IsWide()) return RevertWithFitter();
    Engine::RectLayout& layout = Layout();
    layout.SetSizeDelta(Widen() + offset);
    // An offset of (100, 40) moves the object by (-50, -20), so with a centred pivot the right and
    // top edges stay put and the growth shows at the left and bottom.
    layout.SetLocalPosition({-0.5f * offset.x, -0.5f * offset.y, 0});
}

void ResolutionBGWithWigdetFix::OnUpdateScreenMatch() {
    if (!ScreenFit::IsWide()) return RevertWithFitter();
    if (Engine::AspectRatioFitter* fitter = Fitter()) fitter->SetEnabled(false);
    Engine::RectLayout& layout = Layout();
    layout.SetAnchorMin({0.5f, 0.5f});
    layout.SetAnchorMax({0.5f, 0.5f});
    const float half = ScreenFit::WideWidth() * 0.5f;
    const float width = layout.GetRect().width;
    const Engine::Vector3 place = layout.LocalPosition();
    float x = place.x;
    // The positions assume a centred pivot. With a `half` of 1200 and a width of 300, Left gives
    // -1050 and Right 1050, before `offset` is subtracted.
    switch (side) {
        case SideEnum::Left: x = width * 0.5f - half; break;
        case SideEnum::Center: x = 0; break;
        case SideEnum::Right: x = half - width * 0.5f; break;
    }
    layout.SetLocalPosition({x - offset.x, -offset.y, place.z});
}

}  // namespace Corvane
