/*
 * Builds the small scene that the skeleton tests draw and measure. The constructor sets up screen
 * and camera, LoadHero packs the skeleton file and two plain textures into a bundle in memory,
 * SpawnHero puts the result on a new object, and At runs a frame and reads one pixel back. The
 * texture and background colours must stay equal to the constants body, sleeve and sky.
 */
#include "skeleton_test.h"

#include "engine/base/archive.h"
#include "engine/base/files.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/render/types.h"
#include "engine/skeleton/types.h"

namespace Testing {

using namespace Engine;

namespace {

std::string SolidPng(Color color) {
    const Ref<Texture> texture = Texture::Create(2, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) texture->SetPixel(x, y, color);
    }
    return texture->EncodeToPng();
}

}  // namespace

SkeletonTest::SkeletonTest() : EngineTest({DeclareRenderTypes, DeclareSkeletonTypes}) {
    Screen::SetSize(size, size);
    const Ref<SceneObject> object = SceneObject::Create("Camera");
    object->GetTransform().SetLocalPosition({0, 0, -10});
    const Ref<Camera> camera = object->AddComponent<Camera>();
    camera->orthographic = true;
    // Half the height of the view: 32 units above and below the centre make 64 units on 64 pixels.
    camera->orthographicSize = size / 2.0f;
    camera->backgroundColor = {0, 0, 1, 1};
}

Ref<SkeletonData> SkeletonTest::LoadHero() {
    const std::map<std::string, std::string> files{
        {"hero.skeleton", Files::Read(std::string(TEST_FOLDER) + "/hero.skeleton")},
        {"body.png", SolidPng({0, 1, 0, 1})},
        {"sleeve.png", SolidPng({1, 0, 0, 1})},
    };
    return Bundle::FromBytes(BuildZip(files), "hero.bundle")->LoadAsset<SkeletonData>("hero");
}

Ref<SkeletonAnimation> SkeletonTest::SpawnHero() {
    const Ref<SkeletonAnimation> hero =
        SceneObject::Create("Hero")->AddComponent<SkeletonAnimation>();
    hero->SetData(LoadHero());
    return hero;
}

Pixel SkeletonTest::At(float x, float y) {
    Step();
    const Bitmap image = ScreenCapture::Read();
    // Rounding down keeps points left of or below the centre in their own pixel: x = -0.5 gives
    // column 31, where a plain int would give 32. Both coordinates must lie from -32 up to, but
    // not including, 32.
    const int column = size / 2 + int(std::floor(x)), row = size / 2 + int(std::floor(y));
    const auto* p = reinterpret_cast<const std::uint8_t*>(image.pixels.data()) +
                    (std::size_t(row) * image.width + column) * 4;
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace Testing
