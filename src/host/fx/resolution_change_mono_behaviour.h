#pragma once

#include "engine/scene/behaviour.h"
#include "engine/toolkit/rect_layout.h"

/// Helpers that adapt UI laid out for 1920 × 1080 (aspects up to 1.95) to the screen in use.
namespace Corvane::ScreenFit {

/// The screen's width over its height, in single precision as the layouts expect.
float Aspect();
/// Whether the screen is wider than the layouts allow: strictly above 1.95 as a float, so that
/// 2106 × 1080 is not wide.
bool IsWide();
/// The width that a 2106-wide layout takes on a wide screen; 1080 × the aspect up to rounding.
float WideWidth();

}  // namespace Corvane::ScreenFit

namespace Corvane {

/// The base of the components that react to a change of the screen's size: at most once for each
/// distinct size, on the first frame that sees it or in a direct `UpdateScreenMatch`. It keeps the
/// object's anchors and size from when it woke, which `Revert` puts back. Needs a rect layout on
/// its object; main thread only.
class ResolutionChangeMonoBehaviour : public Engine::Behaviour {
public:
    /// Reacts unless the screen has the size of the last reaction. The size counts as handled
    /// even when the reaction throws, which then reaches the caller.
    void UpdateScreenMatch();

protected:
    void Awake() override;
    void Start() override { UpdateScreenMatch(); }
    void Update() override { UpdateScreenMatch(); }

    /// The reaction itself; only `UpdateScreenMatch` calls it.
    virtual void OnUpdateScreenMatch() = 0;
    /// Puts back the anchors and the size from the wake step; positions stay.
    void Revert();
    /// The object's rect layout; throws when it has none.
    Engine::RectLayout& Layout() const;

    int cachedScreenHeight = 0;
    int cachedScreenWidth = 0;
    Engine::Vector2 cachedAnchorMin;
    Engine::Vector2 cachedAnchorMax;
    Engine::Vector2 cachedSizeDelta;
};

}  // namespace Corvane
