#pragma once

#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/toolkit/pointer_event.h"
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

/// On a click on the rich text of its object, logs the text's link ids and, with a camera, the
/// index of the link under the pointer (−1 for none). It opens nothing.
class LinkOpener final : public Engine::Behaviour, public Engine::PointerClickHandler {
public:
    Engine::Ref<Engine::Camera> camera;

    void OnPointerClick(Engine::PointerEvent& event) override;
};

/// The way points that this one connects to; entries may be empty. Scripts walk them.
class WayPoint final : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::Transform>> tr_connected;
};

}  // namespace Corvane
