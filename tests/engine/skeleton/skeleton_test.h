#pragma once

#include <cmath>

#include "engine/assets/bundle.h"
#include "engine/skeleton/skeleton.h"
#include "support/engine_test.h"

namespace Testing {

using Pixel = std::array<int, 4>;

/// The real frame loop with drawing, on a 64 × 64 screen that shows one world unit as one pixel,
/// (0, 0) at its centre, and the hero of "hero.skeleton": a green torso from (-4, 0) to (4, 12)
/// with a red arm from (4, 5) to (12, 7), which "wave" raises for half a second, showing a cap
/// from (-3, 13) to (3, 15); "idle" loops for a second; "swing" swings the raised arm from 90 to
/// 120 degrees over a second.
class SkeletonTest : public EngineTest {
protected:
    static constexpr int size = 64;
    static constexpr Pixel body{0, 255, 0, 255}, sleeve{255, 0, 0, 255}, sky{0, 0, 255, 255};

    SkeletonTest();

    /// From a bundle that holds the file and its two textures.
    static Engine::Ref<Engine::SkeletonData> LoadHero();
    static Engine::Ref<Engine::SkeletonAnimation> SpawnHero();

    /// Draws a frame and gives the pixel at a world position.
    static Pixel At(float x, float y);
};

}  // namespace Testing
