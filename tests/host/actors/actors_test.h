#pragma once

#include <cmath>

#include "engine/puppet/puppet.h"
#include "engine/skeleton/skeleton.h"
#include "host/core/lua_manager.h"
#include "support/host/host_test.h"

namespace Testing {

using Pixel = std::array<int, 4>;

/// The started host, and the characters of the engine's own tests: the face of "face.puppet", a
/// yellow square 16 units wide with a red mouth from (-4, -3) to (4, -2) that "ParamMouthOpenY"
/// opens down to -5 and that "ParamAngleX" moves sideways, and the hero of "hero.skeleton", with
/// the animations "idle", "wave" and "swing".
class ActorsTest : public HostTest {
protected:
    static constexpr Pixel skin{255, 255, 0, 255}, lips{255, 0, 0, 255}, none{0, 0, 0, 0};

    ActorsTest();

    static Engine::Ref<Engine::PuppetData> LoadFace();
    static Engine::Ref<Engine::SkeletonData> LoadHero();
    static Pixel PixelOf(const Engine::Bitmap& image, int x, int y);
};

}  // namespace Testing
