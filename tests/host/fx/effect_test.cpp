/*
 * Builds small scenes and reads back what was drawn, as single pixels. Tests place a camera and
 * rectangles, let frames run, then compare colours; the screen and texture readers both go through
 * one byte-level helper. The constructor sets the small screen size that the camera's scale relies
 * on.
 */
#include "effect_test.h"

#include "engine/base/files.h"
#include "engine/device/screen.h"
#include "engine/motion/types.h"
#include "engine/render/capture.h"
#include "engine/render/types.h"
#include "engine/toolkit/types.h"
#include "host/types.h"

namespace Testing {

using namespace Engine;

EffectTest::EffectTest()
    : EngineTest({DeclareMotionTypes, DeclareRenderTypes, DeclareToolkitTypes,
                  Corvane::DeclareHostTypes}) {
    Screen::SetSize(width, height);
}

Ref<Material> EffectTest::SampleMaterial(std::string_view name) {
    const std::string path = std::string(SAMPLE_FOLDER "/content/effects/") += name;
    return Material::Create(Shader::Parse(Files::Read(path + ".glsl"), path + ".glsl"));
}

Ref<Camera> EffectTest::MakeCamera(Color background, std::string_view name) {
    const Ref<SceneObject> object = SceneObject::Create(name);
    object->GetTransform().SetLocalPosition({0, 0, -10});
    const Ref<Camera> camera = object->AddComponent<Camera>();
    camera->orthographic = true;
    // The orthographic size is half the view's height: 24 units each way cover the screen's 48
    // rows, which makes one unit one pixel.
    camera->orthographicSize = height / 2.0f;
    camera->backgroundColor = background;
    return camera;
}

Ref<Texture> EffectTest::Solid(Color color, int side) {
    const Ref<Texture> texture = Texture::Create(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) texture->SetPixel(x, y, color);
    }
    texture->Apply();
    return texture;
}

Ref<SpriteRenderer> EffectTest::Rectangle(Color color, Vector2 at, float w, float h) {
    const Ref<SceneObject> object = SceneObject::Create("Rectangle");
    object->GetTransform().SetLocalPosition({at.x, at.y, 0});
    object->GetTransform().SetLocalScale({w, h, 1});
    const Ref<SpriteRenderer> renderer = object->AddComponent<SpriteRenderer>();
    // The sprite is a single pixel at one pixel per unit, so the object's scale alone sets its
    // size: a scale of {16, 16} draws 16 × 16 units.
    renderer->sprite = Sprite::Create(Solid(color), std::nullopt, {0.5f, 0.5f}, 1);
    return renderer;
}

// Expects four bytes a pixel in rows without padding, and does no range check: x and y must lie
// inside the image.
EffectTest::Pixel EffectTest::PixelOf(const Bitmap& image, int x, int y) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(image.pixels.data()) +
                    (std::size_t(y) * image.width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

EffectTest::Pixel EffectTest::ScreenPixel(int x, int y) {
    return PixelOf(ScreenCapture::Read(), x, y);
}

EffectTest::Pixel EffectTest::TexturePixel(const Texture& texture, int x, int y) {
    return PixelOf(texture.GetBitmap(), x, y);
}

}  // namespace Testing
