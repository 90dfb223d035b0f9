#include "engine/story/background_matcher.h"

#include "engine/story/runtime.h"

namespace Engine::Story {

BackgroundMatcher::BackgroundMatcher(Ref<ActorRenderer> matched) : renderer(std::move(matched)) {
    RectLayout& layout = renderer->Layout();
    layout.SetPivot({0.5f, 0.5f});
    layout.SetAnchorMin({0.5f, 0.5f});
    layout.SetAnchorMax({0.5f, 0.5f});
    layout.SetAnchoredPosition({0, 0});
    renderer->SetSizing([](Vector2 pixels) {
        const Vector2 area =
            Runtime::IsInitialized()
                ? Runtime::GetConfiguration<EngineConfiguration>().referenceResolution
                : Vector2{1920, 1080};
        return Match(pixels, area);
    });
}

Vector2 BackgroundMatcher::Match(Vector2 pixels, Vector2 area) {
    if (pixels.x <= 0 || pixels.y <= 0) return {0, 0};
    return pixels * std::max(area.x / pixels.x, area.y / pixels.y);
}

void BackgroundMatcher::Stop() {
    if (renderer) renderer->SetSizing(nullptr);
    renderer = nullptr;
}

}  // namespace Engine::Story
