/*
 * Sets up the scene that the puppet tests draw and read back: a camera over a small screen, the
 * face loaded from a bundle built in memory, and the pixel reader. ScreenPixel runs a frame before
 * it reads, so callers need no Step of their own.
 */
#include "puppet_test.h"

#include "engine/base/archive.h"
#include "engine/base/files.h"
#include "engine/device/screen.h"
#include "engine/motion/types.h"
#include "engine/puppet/types.h"
#include "engine/render/capture.h"
#include "engine/render/types.h"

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

PuppetTest::PuppetTest()
    : EngineTest({DeclareRenderTypes, DeclareMotionTypes, DeclarePuppetTypes}) {
    Screen::SetSize(size, size);
    const Ref<SceneObject> object = SceneObject::Create("Camera");
    object->GetTransform().SetLocalPosition({0, 0, -10});
    const Ref<Camera> camera = object->AddComponent<Camera>();
    camera->orthographic = true;
    // The orthographic size is half the view's height: 32 up and 32 down make 64 units on 64
    // pixels.
    camera->orthographicSize = size / 2.0f;
    // The same blue as the constant sky, which the tests expect beside the face.
    camera->backgroundColor = {0, 0, 1, 1};
}

Ref<PuppetData> PuppetTest::LoadFace() {
    // The textures are made here in the colours of skin and lips, so that pixels can be compared
    // exactly.
    const std::map<std::string, std::string> files{
        {"face.puppet", Files::Read(std::string(TEST_FOLDER) + "/face.puppet")},
        {"skin.png", SolidPng({1, 1, 0, 1})},
        {"lips.png", SolidPng({1, 0, 0, 1})},
    };
    const Ref<Bundle> bundle = Bundle::FromBytes(BuildZip(files), "face.bundle");
    return bundle->LoadAsset<PuppetData>("face");
}

Ref<PuppetModel> PuppetTest::SpawnFace() {
    const Ref<SceneObject> object = SceneObject::Create("Face");
    object->AddComponent<PuppetRenderController>();
    object->AddComponent<PuppetRaycaster>();
    const Ref<PuppetModel> model = object->AddComponent<PuppetModel>();
    model->SetData(LoadFace());
    return model;
}

Pixel PuppetTest::ScreenPixel(int x, int y) {
    Step();
    const Bitmap image = ScreenCapture::Read();
    // Four bytes a pixel, row after row. World (0, -2.5) is pixel (32, 29), whose bytes start at
    // (29 × 64 + 32) × 4 = 7552.
    const auto* p = reinterpret_cast<const std::uint8_t*>(image.pixels.data()) +
                    (std::size_t(y) * image.width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace Testing
