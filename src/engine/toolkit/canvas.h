#pragma once

#include "engine/scene/behaviour.h"
#include "engine/toolkit/graphic.h"

namespace Engine {

/// The root of a piece of UI. A canvas at the top of its tree covers the screen, drawn over the
/// canvases that came before it (a higher `sortingOrder` goes higher still); one unit is a pixel
/// unless a `CanvasScaler` says otherwise. Its graphics take pointer input while `takesInput` is
/// set. A canvas below another is drawn and hit as a part of it. Main thread only.
class Canvas final : public Behaviour {
public:
    int sortingOrder = 0;
    bool takesInput = true;

    /// Screen pixels per unit, as of the last layout phase.
    float ScaleFactor() const { return scaleFactor; }
    /// Whether no canvas is above it.
    bool IsRoot() const;

    /// Calls `visit` with each enabled graphic below the canvas in the order in which they are
    /// drawn, the later over the earlier. `visit` must not change the hierarchy.
    template <class Visit>
    void ForEachGraphic(Visit visit) const {
        Owner().Walk([&](SceneObject& object) {
            if (!object.ActiveInHierarchy()) return false;
            for (Component* component : object.Components()) {
                auto* graphic = dynamic_cast<Graphic*>(component);
                if (graphic && graphic->IsActiveAndEnabled()) visit(*graphic);
            }
            return true;
        });
    }

    /// The enabled root canvases from the bottom of the screen's stack to the top.
    static std::span<Canvas* const> Stack();

    /// Sizes each root canvas to the screen. For the layout phase.
    static void FitAll();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Fit(Vector2 screen);

    float scaleFactor = 1;
    std::uint64_t order = 0;  ///< When it was enabled, to keep ties in order.
    /// What the last fit was for; while all stays so, there is nothing to do.
    Vector2 fittedScreen{-1, -1};
    std::uint64_t fittedRevision = 0;
};

/// How a root canvas turns screen pixels into units.
class CanvasScaler final : public Behaviour {
public:
    enum class Mode { ConstantPixelSize, ScaleWithScreenSize };

    Mode uiScaleMode = Mode::ConstantPixelSize;
    float scaleFactor = 1;                  ///< For a constant pixel size.
    Vector2 referenceResolution{800, 600};  ///< For scaling with the screen.
    /// 0 follows the width, 1 the height, and between them a geometric blend.
    float matchWidthOrHeight = 0;

    /// Screen pixels per unit on a screen of this size; always finite and above 0.
    float ScaleFor(Vector2 screen) const;
};

/// Fades and gates a subtree: its alpha multiplies those of the groups above it.
class CanvasGroup final : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// The product of the enabled groups' alphas from `object` up.
    static float AlphaOf(const SceneObject& object);
    static bool AllowsInteraction(const SceneObject& object);
    static bool AllowsRaycasts(const SceneObject& object);

    /// How many are enabled: while none is, nothing needs to look for them.
    static int EnabledCount() { return enabledCount; }

private:
    void OnEnable() override { ++enabledCount; }
    void OnDisable() override { --enabledCount; }

    static inline int enabledCount = 0;
};

}  // namespace Engine
