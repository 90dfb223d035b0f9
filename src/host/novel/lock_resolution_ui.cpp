/*
 * Fills the space between a container and its centre with bars cloned from a template. `Update`
 * builds them at once when the container first has a width, and afterwards at the end of a frame
 * in which the screen size differs from the stored one. `Rebuild` stores the size it worked from,
 * which stops further requests.
 */
#include "host/novel/lock_resolution_ui.h"

#include "engine/scene/instantiate.h"
#include "engine/story/configuration.h"
#include "engine/story/runtime.h"
#include "engine/toolkit/ui_input.h"

namespace Corvane::Storlit {

using Engine::Vector2;

namespace {

// The tolerance grows with the values: near 1920 it is about 0.0019. The tiny second term keeps it
// above zero, so that 0 equals 0 under the strict comparison.
bool Equal(float a, float b) {
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                      8 * std::numeric_limits<float>::denorm_min());
}

}  // namespace

void LockResolutionUI::Update() {
    if (!initialized && container && container->GetRect().width > 0) {
        initialized = true;
        Rebuild();
        return;
    }
    const Vector2 screen = Engine::UiInput::Current().ScreenSize();
    if (Equal(screen.x, cacheResolution.x) && Equal(screen.y, cacheResolution.y)) return;
    if (scheduledFrame == Engine::Time::FrameCount()) return;
    scheduledFrame = Engine::Time::FrameCount();
    StartTask(RebuildAtEndOfFrame());
}

Engine::Task LockResolutionUI::RebuildAtEndOfFrame() {
    co_await Engine::EndOfFrame();
    Rebuild();
}

void LockResolutionUI::Bar(Vector2 position, Vector2 size, Engine::Vector3 euler) {
    const Engine::Ref<Engine::RectLayout> bar = Engine::Instantiate(*barTemplate, &parent->Owner());
    bar->SetLocalPosition({0, 0, 0});
    bar->SetAnchoredPosition(position);
    bar->SetSizeDelta(size);
    bar->SetLocalRotation(Engine::Quaternion::Euler(euler));
    bar->Owner().SetActive(true);
}

void LockResolutionUI::Rebuild() {
    cacheResolution = Engine::UiInput::Current().ScreenSize();
    // Everything under `parent` is destroyed, not only earlier bars, so nothing else placed there
    // outlasts a rebuild.
    for (Engine::SceneObject* child : parent->Owner().Children()) child->Destroy();
    const Engine::Rect outer = container->GetRect(), inner = center->GetRect();
    const Vector2 at = center->AnchoredPosition();
    if (!Equal(inner.width, outer.width)) {
        // With widths of 2400 outside and 1920 inside, `h` is 240 and `o` is 120 + 960 = 1080, the
        // middle of each side gap. The extra 24 makes a centred bar overlap each edge of its gap
        // by 12.
        const float h = (outer.width - inner.width) * 0.5f;
        const float o = h * 0.5f + inner.width * 0.5f;
        Bar({at.x - o, at.y}, {h + 24, inner.height}, {0, 0, 0});
        Bar({at.x + o, at.y}, {h + 24, inner.height}, {180, 180, 0});
    }
    if (!Equal(inner.height, outer.height)) {
        const float v = (outer.height - inner.height) * 0.5f;
        const float w = v * 0.5f + inner.height * 0.5f;
        // The quarter turn swaps the axes, so the first size is the bar's height on screen and the
        // second, `inner.width`, its length.
        Bar({at.x, at.y + w}, {v + 24, inner.width}, {180, 180, 90});
        Bar({at.x, at.y - w}, {v + 24, inner.width}, {0, 0, 90});
    }
}

void LockResolutionUI::OnVisibilityChanged(bool isVisible) {
    CustomUI::OnVisibilityChanged(isVisible);
    // The layer comes from the story's configuration, so before the runtime is initialised the
    // tree keeps the layer it has.
    if (Engine::Story::Runtime::IsInitialized()) {
        Owner().SetLayerOfTree(
            Engine::Story::Runtime::GetConfiguration<Engine::Story::EngineConfiguration>()
                .objectsLayer);
    }
}

}  // namespace Corvane::Storlit
