#pragma once

#include "engine/scene/behaviour.h"
#include "engine/toolkit/layout_queue.h"
#include "engine/toolkit/layout_source.h"

namespace Engine {

/// Sizes its object to what the object's own layout sources ask for: a label to its text, a group
/// to its children. Code that changes its settings calls `SetDirty`.
class ContentSizeFitter final : public Behaviour, public LayoutController {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };

    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

    void SetDirty();
    int LayoutOrder() const override { return 0; }

private:
    void Awake() override;
    void OnEnable() override { SetDirty(); }
    void ApplyLayout() override;
};

/// Keeps its object's rectangle at `aspectRatio` (width over height) by changing one side, or by
/// fitting into or covering the parent's rectangle. A ratio that is not above 0 leaves it as it is.
class AspectRatioFitter final : public Behaviour, public LayoutController, public RectListener {
public:
    enum class Mode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    Mode aspectMode = Mode::None;
    float aspectRatio = 1;

    void SetDirty();
    int LayoutOrder() const override { return 0; }

private:
    void Awake() override;
    void OnEnable() override { SetDirty(); }
    void OnRectChanged() override;
    void ApplyLayout() override;

    bool applying = false;
};

}  // namespace Engine
