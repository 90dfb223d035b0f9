#pragma once

#include "engine/story/command.h"

namespace Engine::Story {

/// An actor that can be shown out of focus.
class Blurable {
public:
    virtual ~Blurable() = default;
    /// From 0, sharp, to 1, the most blurred, over `duration` seconds.
    virtual Task Blur(float intensity, float duration, CancellationToken token) = 0;
};

}  // namespace Engine::Story
