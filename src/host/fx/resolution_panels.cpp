/*
 * Fits canvases and panels to the screen through two routes. The canvas and root-panel classes run
 * the base's wake step first, then react at once, so the values that a reaction may put back are
 * cached before it runs; later size changes reach them through the base. The other two stand
 * outside that scheme and act once, in their own wake or start step.
 */
#include "host/fx/resolution_panels.h"

#include "engine/base/error.h"
#include "engine/device/screen.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/fitters.h"
#include "engine/toolkit/layout_queue.h"

namespace Corvane {

Engine::CanvasScaler& ResolutionCanvasFix::Scaler() const {
    Engine::CanvasScaler* scaler = Owner().FindComponent<Engine::CanvasScaler>();
    if (!scaler)
        throw Engine::Error("ResolutionCanvasFix needs a canvas scaler on \"{}\"", Owner().name);
    return *scaler;
}

void ResolutionCanvasFix::Awake() {
    ResolutionChangeMonoBehaviour::Awake();
    const Engine::CanvasScaler& scaler = Scaler();
    cachedCanvasScalerReferenceResolution = scaler.referenceResolution;
    cachedCanvasScalerMatchWidthOrHeight = scaler.matchWidthOrHeight;
    // This comes after the caching because the reaction overwrites the scaler or writes the cached
    // values back; run earlier, it would put zeros on the scaler.
    UpdateScreenMatch();
}

void ResolutionCanvasFix::OnUpdateScreenMatch() {
    Engine::CanvasScaler& scaler = Scaler();
    // 1920 × 1200 gives 1.6 and takes the fixed reference; 1920 × 1080 gives about 1.778 and keeps
    // the scaler's own settings.
    if (ScreenFit::Aspect() < 1.7758046f) {
        scaler.referenceResolution = {1920, 1080};
        scaler.matchWidthOrHeight = 0;
    } else {
        scaler.referenceResolution = cachedCanvasScalerReferenceResolution;
        scaler.matchWidthOrHeight = cachedCanvasScalerMatchWidthOrHeight;
    }
}

void ResolutionRootPanel::Awake() {
    ResolutionChangeMonoBehaviour::Awake();
    UpdateScreenMatch();
}

void ResolutionRootPanel::OnUpdateScreenMatch() {
    if (!ScreenFit::IsWide()) return Revert();
    Engine::RectLayout& layout = Layout();
    layout.SetAnchorMin({0.5f, 0.5f});
    layout.SetAnchorMax({0.5f, 0.5f});
    layout.SetSizeDelta({2106, 1080});
}

void ResolutionFix::Awake() {
    // Scenes rely on it finding its rect layout, though the alignment is never applied.
    if (!dynamic_cast<Engine::RectLayout*>(&GetTransform())) {
        throw Engine::Error("ResolutionFix needs a rect layout on \"{}\"", Owner().name);
    }
}

void AdaptiveResolution::Start() {
    using Mode = Engine::AspectRatioFitter::Mode;
    Engine::AspectRatioFitter* fitter = Owner().FindComponent<Engine::AspectRatioFitter>();
    if (!fitter) return;
    auto* layout = dynamic_cast<Engine::RectLayout*>(&GetTransform());
    if (!layout)
        throw Engine::Error("AdaptiveResolution needs a rect layout on \"{}\"", Owner().name);
    const int width = Engine::Screen::Width();
    const int wider = width - 1920, taller = Engine::Screen::Height() - 1080;
    // Pixel differences are compared, not ratios: 2560 × 1440 gives 640 against 360 and counts as
    // wider, while 1920 × 1080 gives 0 against 0 and does not.
    fitter->aspectMode = wider > taller ? Mode::WidthControlsHeight : Mode::EnvelopeParent;
    fitter->SetDirty();
    if (wider <= taller) return;
    layout->SetSizeDelta({float(width), 0});
    headSpacing *= float(double(width) / 1920.0);
    // The fitter gives the height from the new width in a layout pass.
    Engine::Ui::Rebuild();
    const float over = layout->GetRect().height - 1080;
    // The net move is the smaller of headSpacing and over, less half of over. With over 270, a
    // spacing of 50 moves y by -85 and one of 300 by +135.
    const float shift = headSpacing > over ? headSpacing - over * 0.5f : over * 0.5f;
    const Engine::Vector2 place = layout->AnchoredPosition();
    layout->SetAnchoredPosition({place.x, place.y + headSpacing - shift});
}

}  // namespace Corvane
