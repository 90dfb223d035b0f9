/*
 * Detects changes of screen size and lets subclasses react through OnUpdateScreenMatch. Awake must
 * store the layout before a reaction alters it, since Revert puts back those stored values.
 */
#include "host/fx/resolution_change_mono_behaviour.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/type.h"
#include "engine/device/screen.h"

namespace Corvane {
namespace ScreenFit {

float Aspect() {
    return float(Engine::Screen::Width()) / float(Engine::Screen::Height());
}

bool IsWide() {
    // 1920x1080 is about 1.78 and not wide; 2340x1080 is about 2.17 and wide.
    return Aspect() > 1.95f;
}

float WideWidth() {
    // 2106 / 1.95 is 1080, so this is the width of a screen 1080 units high: 2340x1080 gives about
    // 2340, and so does 1170x540.
    return Aspect() / 1.95f * 2106.0f;
}

}  // namespace ScreenFit

void ResolutionChangeMonoBehaviour::UpdateScreenMatch() {
    const int width = Engine::Screen::Width(), height = Engine::Screen::Height();
    // An unchanged size ends here, so repeated calls cost little and log nothing.
    if (width == cachedScreenWidth && height == cachedScreenHeight) return;
    Engine::Log::Info("{} UpdateScreenMatch", GetType().ShortName());
    // Cached on the way out, thrown or not, so that a failing reaction is not repeated each frame.
    struct Cache {
        ResolutionChangeMonoBehaviour& self;
        int width, height;
        ~Cache() {
            self.cachedScreenWidth = width;
            self.cachedScreenHeight = height;
        }
    } cache{*this, width, height};
    OnUpdateScreenMatch();
}

void ResolutionChangeMonoBehaviour::Awake() {
    const Engine::RectLayout& layout = Layout();
    cachedAnchorMin = layout.AnchorMin();
    cachedAnchorMax = layout.AnchorMax();
    cachedSizeDelta = layout.SizeDelta();
    Engine::Log::Info("{} Awake", GetType().ShortName());
}

// The position is not among the stored values, so a subclass that moves its object keeps the new
// position.
void ResolutionChangeMonoBehaviour::Revert() {
    Engine::RectLayout& layout = Layout();
    layout.SetAnchorMin(cachedAnchorMin);
    layout.SetAnchorMax(cachedAnchorMax);
    layout.SetSizeDelta(cachedSizeDelta);
}

Engine::RectLayout& ResolutionChangeMonoBehaviour::Layout() const {
    // The cast yields null for an object with a plain transform, which is reported by name.
    auto* layout = dynamic_cast<Engine::RectLayout*>(&GetTransform());
    if (!layout)
        throw Engine::Error("{} needs a rect layout on \"{}\"", GetType().ShortName(),
                            Owner().name);
    return *layout;
}

}  // namespace Corvane
