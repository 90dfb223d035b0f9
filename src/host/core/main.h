#pragma once

#include "engine/scene/behaviour.h"

namespace Corvane {

/// The start scene's entry: starts the application when it starts.
class Main final : public Engine::Behaviour {
private:
    void Start() override;
};

/// Keeps its scene object across scene loads.
class DontDestroyObj final : public Engine::Behaviour {
private:
    void Awake() override;
};

}  // namespace Corvane
