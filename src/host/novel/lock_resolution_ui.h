#pragma once

#include "engine/story/custom_ui.h"
#include "engine/toolkit/rect_layout.h"

namespace Corvane::Storlit {

/// Covers the parts of the screen outside the novel's fixed area with bars made from a
/// template: at the sides when the widths differ, above and below when the heights do. It builds
/// them again at the end of any frame in which the screen size changed.
class LockResolutionUI final : public Engine::Story::CustomUI {
public:
    Engine::Ref<Engine::RectLayout> container, center, parent, barTemplate;
    Engine::Vector2 cacheResolution;
    bool initialized = false;

    /// Destroys the bars of the last build and makes new ones.
    void Rebuild();

protected:
    void OnVisibilityChanged(bool isVisible) override;

private:
    void Update() override;
    Engine::Task RebuildAtEndOfFrame();
    void Bar(Engine::Vector2 position, Engine::Vector2 size, Engine::Vector3 euler);

    int scheduledFrame = -1;
};

}  // namespace Corvane::Storlit
