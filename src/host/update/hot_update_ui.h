#pragma once

#include "engine/scene/behaviour.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/text.h"

namespace Corvane {

/// The update screen of the start scene: a bar, its percentage, a marker that travels along it,
/// and a status line. The start-up drives it through the two statics, which do nothing while no
/// screen is awake. Main thread only.
class HotUpdateUI final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> process_bar;  ///< Filled horizontally.
    Engine::Ref<Engine::SceneObject> process_point;
    Engine::Ref<Engine::Text> hot_text;
    Engine::Ref<Engine::Text> per_text;

    static void UpdateText(const std::string& text);
    /// Shows `current` of `all`, which is above 0.
    static void UpdateProcess(int current, int all);

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Corvane
