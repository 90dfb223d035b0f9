#pragma once

#include "host/fx/resolution_change_mono_behaviour.h"

namespace Engine {
class AspectRatioFitter;
}

namespace Corvane {

/// Widens a background to fill a wide screen, centred, and puts it back otherwise. An
/// aspect-ratio fitter on the object, if any, is switched off while the screen is wide and then
/// given back its own setting.
class ResolutionBGFix : public ResolutionChangeMonoBehaviour {
protected:
    void Awake() override;
    void OnUpdateScreenMatch() override;

    /// The object's fitter; null when it has none.
    Engine::AspectRatioFitter* Fitter() const;
    /// Centres the anchors, switches the fitter off and gives the size that fills the width.
    Engine::Vector2 Widen();
    /// Puts back the anchors, the size and the fitter's setting.
    void RevertWithFitter();

    bool cacheAspectRatioFitterEnabled = false;
};

/// A widened background made larger by `offset`, and shifted by half of it to keep its corner.
class ResolutionBGWithOffsetFix final : public ResolutionBGFix {
public:
    Engine::Vector2 offset;  ///< Added to the widened width and height.

protected:
    void OnUpdateScreenMatch() override;
};

/// Moves a widget to the left edge, the centre or the right edge of a wide screen's area. Its size
/// stays, and so does its position when the screen stops being wide.
class ResolutionBGWithWigdetFix final : public ResolutionBGFix {
public:
    enum class SideEnum { Left = 0, Center = 1, Right = 2 };

    SideEnum side = SideEnum::Center;
    Engine::Vector2 offset;  ///< Taken away from the position.

protected:
    void OnUpdateScreenMatch() override;
};

}  // namespace Corvane
