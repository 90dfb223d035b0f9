/*
 * Builds small scenes and reads back pixels for the render tests. Camera and sprites share one
 * scale, so a test can work out by hand which pixels a sprite covers; the screen shows them once
 * the test has stepped a frame.
 */
#include "render_test.h"

namespace Testing {

using namespace Engine;

Ref<Camera> RenderTest::MakeCamera(Color background, std::string_view name) {
    const Ref<SceneObject> object = SceneObject::Create(name);
    object->GetTransform().SetLocalPosition({0, 0, -10});
    const Ref<Camera> camera = object->AddComponent<Camera>();
    camera->orthographic = true;
    // Half the height of the view: 32 units up and 32 down fill 64 pixels.
    camera->orthographicSize = size / 2.0f;
    camera->backgroundColor = background;
    return camera;
}

Ref<Texture> RenderTest::Quadrants(int side) {
    const Ref<Texture> texture = Texture::Create(side, side);
    texture->filterMode = FilterMode::Point;
    const Color colors[4] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, Color::White()};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // With side 4, (3, 1) gives 0 × 2 + 1 = 1, which is green.
            texture->SetPixel(x, y, colors[(y >= side / 2) * 2 + (x >= side / 2)]);
        }
    }
    texture->Apply();
    return texture;
}

Ref<Texture> RenderTest::Solid(Color color) {
    const Ref<Texture> texture = Texture::Create(1, 1);
    texture->SetPixel(0, 0, color);
    texture->Apply();
    return texture;
}

Ref<SpriteRenderer> RenderTest::MakeSprite(Ref<Texture> texture, float pixelsPerUnit) {
    const Ref<SceneObject> object = SceneObject::Create("Sprite");
    const Ref<SpriteRenderer> renderer = object->AddComponent<SpriteRenderer>();
    // Without a rect the whole texture is used, centred on the object. One texel at 0.25 pixels
    // per unit is 1 / 0.25 = 4 units wide.
    renderer->sprite = Sprite::Create(texture, std::nullopt, {0.5f, 0.5f}, pixelsPerUnit);
    return renderer;
}

std::array<int, 4> RenderTest::PixelOf(const Bitmap& image, int x, int y) {
    // Rows are packed without padding: (10, 5) in an image 20 wide starts at byte (5 × 20 + 10) ×
    // 4 = 440. The position has to lie inside the image.
    const auto* p = reinterpret_cast<const std::uint8_t*>(image.pixels.data()) +
                    (std::size_t(y) * image.width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

std::array<int, 4> RenderTest::ScreenPixel(int x, int y) {
    return PixelOf(ScreenCapture::Read(), x, y);
}

}  // namespace Testing
