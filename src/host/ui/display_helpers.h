#pragma once

#include "engine/scene/behaviour.h"
#include "engine/toolkit/text.h"

namespace Corvane {

/// Each time it is enabled: hides `tarGo`, shows it after `delayTime` seconds of game time, and
/// hides it again after `duration` seconds when that is above 0. Disabling it leaves the target
/// as the sequence had left it. Main thread only.
class DelayDisplay final : public Engine::Behaviour {
public:
    float delayTime = 0;
    Engine::Ref<Engine::SceneObject> tarGo;
    float duration = 0;

private:
    void OnEnable() override;
    void OnDisable() override { cor.Stop(); }
    Engine::Task Show();

    Engine::TaskHandle cor;
};

/// Sets a text and fits the height of its rectangle to the text's preferred height.
class PreferredText final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> freeText;

    void ResetText(const std::string& text);
};

}  // namespace Corvane
