#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/physics.h"

namespace Corvane {

/// For trying the novel without the Lua game: when it starts it initialises the story with its
/// own configuration and plays the chapter "10100" from "10101" with "PlayerName" set to
/// "Hello". A failure is logged.
class HitRayTest final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Object> mcamera;
    Engine::Ref<Engine::SceneObject> test_go;

private:
    void Start() override;
    Engine::Task Run();
};

}  // namespace Corvane
