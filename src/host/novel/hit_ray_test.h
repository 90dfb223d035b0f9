#pragma once

#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"

namespace Corvane {

/// For trying the novel without the Lua game: when it starts it initialises the story with its
/// own configuration and plays the chapter "10100" from "10101" with "PlayerName" set to
/// "Hello". A failure is logged. Its settings are for the test scene; its steps read none of them.
class HitRayTest final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Camera> mcamera;
    Engine::Ref<Engine::SceneObject> test_go;
    Engine::Ray ray;

private:
    void Start() override;
    Engine::Task Run();
};

}  // namespace Corvane
