#pragma once

#include <cmath>

#include "engine/assets/bundle.h"
#include "engine/puppet/puppet.h"
#include "support/engine_test.h"

namespace Testing {

using Pixel = std::array<int, 4>;

/// The real frame loop with drawing, on a 64 × 64 screen that shows one world unit as one pixel,
/// (0, 0) at its centre, and the face of "face.puppet": a yellow square 16 units wide with a red
/// mouth, whose "ParamAngleX" moves it sideways and "ParamMouthOpenY" opens the mouth downwards.
class PuppetTest : public EngineTest {
protected:
    static constexpr int size = 64;
    static constexpr Pixel skin{255, 255, 0, 255}, lips{255, 0, 0, 255}, sky{0, 0, 255, 255};

    PuppetTest();

    /// The face's model, from a bundle that holds the file and its two textures.
    static Engine::Ref<Engine::PuppetData> LoadFace();
    /// An object with a model of the face, its render controller and its raycaster.
    static Engine::Ref<Engine::PuppetModel> SpawnFace();

    /// Draws a frame and reads the screen's pixel, rows from the bottom up.
    static Pixel ScreenPixel(int x, int y);
    /// The pixel at a world position.
    static Pixel At(float x, float y) {
        return ScreenPixel(size / 2 + int(std::floor(x)), size / 2 + int(std::floor(y)));
    }
};

}  // namespace Testing
