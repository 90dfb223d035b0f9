/*
 * Centres a background's picture on its actor and sizes it to the reference area by a chosen mode,
 * through a sizing function installed in the renderer.
 */
#include "engine/story/background_matcher.h"

#include "engine/story/runtime.h"

namespace Engine::Story {

BackgroundMatcher::BackgroundMatcher(Match mode, Ref<ActorRenderer> matched)
    : renderer(std::move(matched)) {
    RectLayout& layout = renderer->Layout();
    layout.SetPivot({0.5f, 0.5f});
    layout.SetAnchorMin({0.5f, 0.5f});
    layout.SetAnchorMax({0.5f, 0.5f});
    layout.SetAnchoredPosition({0, 0});
    // Captures the mode alone, so it does not depend on the lifetime of this object; the area is
    // read at each call.
    renderer->SetSizing([mode](Vector2 pixels) {
        const Vector2 area =
            Runtime::IsInitialized()
                ? Runtime::GetConfiguration<EngineConfiguration>().referenceResolution
                : Vector2{1920, 1080};
        return Fit(pixels, area, mode);
    });
}

Vector2 BackgroundMatcher::Fit(Vector2 pixels, Vector2 area, Match mode) {
    if (pixels.x <= 0 || pixels.y <= 0) return {0, 0};
    // For 1000 by 500 pixels on 1920 by 1080 the factors are 1.92 and 2.16. Cover takes the
    // larger, giving 2160 by 1080 and leaving no gap; Width gives 1920 by 960.
    const float width = area.x / pixels.x, height = area.y / pixels.y;
    switch (mode) {
        case Match::None: return pixels;
        case Match::Width: return pixels * width;
        case Match::Height: return pixels * height;
        case Match::Cover: break;
    }
    return pixels * std::max(width, height);
}

void BackgroundMatcher::Stop() {
    // Returns the quad to the texture's own size; the centred pivot and anchors stay.
    if (renderer) renderer->SetSizing(nullptr);
    renderer = nullptr;
}

}  // namespace Engine::Story
