#pragma once

#include "host/fx/resolution_change_mono_behaviour.h"

namespace Engine {
class CanvasScaler;
}

namespace Corvane {

/// On screens narrower than about 16:9 (aspect below 1.7758046) the canvas scaler on the same
/// object matches a 1920 × 1080 reference on its width; on others it keeps its own settings.
/// Throws in the wake step when the object has no canvas scaler.
class ResolutionCanvasFix final : public ResolutionChangeMonoBehaviour {
protected:
    void Awake() override;
    void OnUpdateScreenMatch() override;

    Engine::Vector2 cachedCanvasScalerReferenceResolution;
    float cachedCanvasScalerMatchWidthOrHeight = 0;

private:
    Engine::CanvasScaler& Scaler() const;
};

/// Pins a root panel to 2106 × 1080 in the middle of a wide screen.
class ResolutionRootPanel final : public ResolutionChangeMonoBehaviour {
protected:
    void Awake() override;
    void OnUpdateScreenMatch() override;
};

/// A marker with an alignment setting that scenes keep; it changes nothing.
class ResolutionFix final : public Engine::Behaviour {
public:
    enum class FixType { None = 0, AlignRight = 1, AlignLeft = 2 };

    FixType fixType = FixType::None;

protected:
    void Awake() override;
};

/// Fits an object with an aspect-ratio fitter once, when it starts, to a screen that exceeds
/// 1920 × 1080 more in width than in height: full width, the height from the fitter, and moved so
/// that `headSpacing` (scaled with the width) stays above its top. Never undone.
class AdaptiveResolution final : public Engine::Behaviour {
public:
    float headSpacing = 0;

protected:
    void Start() override;
};

}  // namespace Corvane
