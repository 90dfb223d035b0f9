/*
 * Checks what cameras, sprites and meshes put on the screen or into a target texture. Tests place
 * cameras and sprites with the helpers of the base fixture, run a frame with Step and compare
 * single pixels with the colours below. Others look at numbers instead: the rays and points a
 * camera computes, the draw calls of a frame and the errors logged without a display. Changes show
 * only after the next Step.
 */
#include "engine/render/draw.h"
#include "render_test.h"

namespace Testing {
namespace {

using namespace Engine;
using Pixel = std::array<int, 4>;

constexpr Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255},
    white{255, 255, 255, 255}, black{0, 0, 0, 255};

class CameraTest : public RenderTest {};

TEST_F(CameraTest, ClearsItsViewportToItsBackground) {
    const Ref<Camera> left = MakeCamera({0, 0, 1, 1});
    // The rectangle is in fractions of the screen: this camera fills the left half, the other the
    // right, so x 10 and x 50 lie well inside one each.
    left->rect = {0, 0, 0.5f, 1};
    const Ref<Camera> right = MakeCamera({1, 0, 0, 1});
    right->rect = {0.5f, 0, 0.5f, 1};
    Step();
    EXPECT_EQ(ScreenPixel(10, 30), blue);
    EXPECT_EQ(ScreenPixel(50, 30), red);
}

TEST_F(CameraTest, DrawsASpritesTexelsWhereTheyBelong) {
    MakeCamera(Color::Black());
    // A 4-pixel texture at 1/8 pixel a unit is 32 pixels wide, from 16 to 48 on the screen.
    MakeSprite(Quadrants(), 0.125f);
    Step();
    // Each quarter is 16 pixels wide, so 20 and 44 fall inside the quarters on either side of the
    // centre at 32, and 8 falls outside the sprite.
    EXPECT_EQ(ScreenPixel(20, 20), red);
    EXPECT_EQ(ScreenPixel(44, 20), green);
    EXPECT_EQ(ScreenPixel(20, 44), blue);
    EXPECT_EQ(ScreenPixel(44, 44), white);
    EXPECT_EQ(ScreenPixel(8, 8), black);
}

TEST_F(CameraTest, PivotTintAndFlipMoveTheQuad) {
    MakeCamera(Color::Black());
    const Ref<SpriteRenderer> sprite = MakeSprite(Quadrants(), 0.125f);
    sprite->sprite->pivot = {0, 0};
    // The quad stays where the pivot puts it; only its picture is mirrored.
    sprite->flipX = true;
    sprite->color = {1, 1, 1, 0.5f};
    Step();
    // From (32, 32) up and to the right; green is now on the left, at half strength.
    EXPECT_EQ(ScreenPixel(36, 36), (Pixel{0, 128, 0, 255}));
    EXPECT_EQ(ScreenPixel(60, 36), (Pixel{128, 0, 0, 255}));
    EXPECT_EQ(ScreenPixel(20, 20), black);

    // A channel above 1 is kept, and drawn as 1.
    sprite->sprite = Sprite::Create(Solid({0.5f, 0.5f, 0.5f, 1}), std::nullopt, {0, 0}, 0.125f);
    // Red is limited to 1 before it meets the texture: 0.5 × 1 gives 128, while 0.5 × 3 would have
    // come out as 255.
    sprite->color = {3, 1, 0, 1};
    Step();
    EXPECT_EQ(sprite->color.r, 3);
    EXPECT_EQ(ScreenPixel(36, 36), (Pixel{128, 128, 0, 255}));
}

TEST_F(CameraTest, SeesOnlyTheLayersOfItsMaskInSortingOrder) {
    const Ref<Camera> camera = MakeCamera(Color::Black());
    const Ref<SpriteRenderer> front = MakeSprite(Quadrants(2), 0.0625f);
    const Ref<SpriteRenderer> back = MakeSprite(Solid({1, 0, 0, 1}), 0.0625f);
    // The front sprite was made first, so it needs the higher order to cover the other.
    front->sortingOrder = 1;
    Step();
    EXPECT_EQ(ScreenPixel(36, 36), white);

    front->Owner().SetLayer(3);
    // Clears bit 3 and leaves the others set: the camera sees every layer but the one the front
    // sprite has just moved to.
    camera->cullingMask = ~(1 << 3);
    Step();
    EXPECT_EQ(ScreenPixel(36, 36), red);
    back->SetEnabled(false);
    Step();
    EXPECT_EQ(ScreenPixel(36, 36), black);

    // What is destroyed leaves the camera's lists, the camera too.
    back->SetEnabled(true);
    back->Owner().Destroy();
    // All bits are set again, so the front sprite is back in view and the destroyed one must not
    // show behind or over it.
    camera->cullingMask = -1;
    Step();
    EXPECT_EQ(ScreenPixel(36, 36), white);
    camera->Owner().Destroy();
    front->Owner().Destroy();
    // The objects leave the lists by the end of this frame, so the checks come after it.
    Step();
    EXPECT_TRUE(Camera::Enabled().empty());
    EXPECT_TRUE(Renderer::Enabled().empty());
}

TEST_F(CameraTest, DrawsIntoItsTargetTextureAndTheOverlayOfItsStackAfterIt) {
    const Ref<Camera> base = MakeCamera({0, 0, 1, 1});
    base->targetTexture = RenderTexture::Create(32, 16);
    const Ref<Camera> overlay = MakeCamera({1, 0, 0, 1}, "Overlay");
    overlay->kind = CameraKind::Overlay;
    overlay->cullingMask = 1 << 4;
    const Ref<SpriteRenderer> sprite =
        MakeSprite(Solid({1, 0, 0, 1}), 1 / 32.0f);  // 8 pixels of this target
    sprite->Owner().SetLayer(4);
    // The base sees layer 0 alone and the sprite is on layer 4, so red in the middle can come only
    // from the overlay.
    base->cullingMask = 1;
    Step();
    // Alone, an overlay draws nothing; the screen keeps whatever it had.
    const Bitmap before = base->targetTexture->GetBitmap();
    EXPECT_EQ(PixelOf(before, 16, 8), blue);

    base->stack.push_back(overlay);
    Step();
    const Bitmap after = base->targetTexture->GetBitmap();
    EXPECT_EQ(PixelOf(after, 16, 8), red);
    // The overlay's own background is red, so this pixel, outside the sprite, would be red had the
    // overlay cleared the picture.
    EXPECT_EQ(PixelOf(after, 2, 2), blue) << "an overlay keeps the colour of its base";
}

TEST_F(CameraTest, InPerspectiveTheDepthBufferKeepsTheNearerInFront) {
    const Ref<Camera> camera = MakeCamera(Color::Black());
    camera->orthographic = false;
    camera->fieldOfView = 90;
    const Ref<Mesh> square = Mesh::Create();
    square->SetVertices(std::vector<Vector3>{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    square->SetTriangles({0, 1, 2, 0, 2, 3});
    const auto place = [&](Color color, float z, int order) {
        const Ref<SceneObject> object = SceneObject::Create("Square");
        object->GetTransform().SetLocalPosition({0, 0, z});
        const Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
        // Adding the MeshRenderer has brought a MeshFilter with it, so the filter is fetched here
        // and not added.
        object->GetComponent<MeshFilter>()->mesh = square;
        const Ref<Material> material = Material::Create(Shader::Find("Engine/Unlit"));
        material->SetColor(color);
        renderer->SetMaterial(material);
        renderer->sortingOrder = order;
    };
    // The camera stands at z -10, so the red square is 2 units away and the blue one 20.
    place({1, 0, 0, 1}, -8, 0);
    // Its higher order draws the blue square second. Without the depth test it would paint over
    // the red one at the centre.
    place({0, 0, 1, 1}, 10, 1);
    Step();
    // At 2 units away and 90°, the near square spans half the screen: 16 to 48.
    EXPECT_EQ(ScreenPixel(32, 32), red);
    EXPECT_EQ(ScreenPixel(46, 46), red);
    // The far one, 20 away, spans 29 to 35: all behind the near one, though drawn after it.
    EXPECT_EQ(ScreenPixel(12, 12), black);
}

TEST_F(CameraTest, WithoutADriverTheFramesGoOnAndSayItOnce) {
    // Points EGL to a driver file that does not exist. This must come before anything asks for a
    // display.
    setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent.json", true);
    MakeCamera(Color::Black());
    // Three frames fail to get a display, but the error may be logged only once.
    Step(3);
    EXPECT_EQ(TakeErrors("no EGL display"), 1);
    EXPECT_FALSE(Graphics::HasContext());
}

TEST_F(CameraTest, TurnsScreenPointsIntoRaysAndBack) {
    const Ref<Camera> flat = MakeCamera(Color::Black());
    // One pixel is one unit here and the centre is (32, 32), so (48, 16) lies 16 to the right and
    // 16 down. Without perspective the rays are parallel and differ only in their origin.
    const Ray ray = flat->ScreenPointToRay({48, 16});
    EXPECT_NEAR(ray.origin.x, 16, 1e-4);
    EXPECT_NEAR(ray.origin.y, -16, 1e-4);
    EXPECT_EQ(ray.direction, (Vector3{0, 0, 1}));

    const Ref<Camera> deep = MakeCamera(Color::Black(), "Perspective");
    deep->orthographic = false;
    deep->fieldOfView = 90;
    deep->GetTransform().SetLocalPosition({0, 0, -10});
    // At 90° the top edge of the view is as far above the axis as the point is in front.
    const Vector3 corner = deep->ScreenToWorldPoint({64, 64, 10});
    EXPECT_NEAR(corner.x, 10, 1e-4);
    EXPECT_NEAR(corner.y, 10, 1e-4);
    EXPECT_NEAR(corner.z, 0, 1e-4);
    const Vector3 back = deep->WorldToScreenPoint(corner);
    EXPECT_NEAR(back.x, 64, 1e-3);
    EXPECT_NEAR(back.y, 64, 1e-3);
    EXPECT_NEAR(back.z, 10, 1e-4);
    // The middle of the right edge, 45° from the axis, so x and z are equal parts of a direction
    // of length 1.
    const Ray slanted = deep->ScreenPointToRay({64, 32});
    EXPECT_NEAR(slanted.direction.x, std::sqrt(0.5f), 1e-4);
    EXPECT_NEAR(slanted.direction.z, std::sqrt(0.5f), 1e-4);
}

TEST_F(CameraTest, SpritesOfOneTextureShareADrawCall) {
    MakeCamera(Color::Black());
    const Ref<Texture> shared = Quadrants();
    for (int i = 0; i < 100; ++i)
        MakeSprite(shared)->GetTransform().SetLocalPosition({float(i % 10), 0, 0});
    // A first frame takes care of any one-time drawing. The counter only grows, so the test
    // compares its value before and after the next frame.
    Step();
    std::uint64_t before = Graphics::DrawCalls();
    Step();
    EXPECT_EQ(Graphics::DrawCalls() - before, 1u);

    // Another call makes another texture, even with the same pixels. It is drawn between sprites
    // of the shared one and splits them: 100 sprites, then this one, then the last, in three
    // calls.
    MakeSprite(Quadrants());
    MakeSprite(shared);
    before = Graphics::DrawCalls();
    Step();
    EXPECT_EQ(Graphics::DrawCalls() - before, 3u);
}

TEST_F(CameraTest, ScriptsPlaceCamerasAndSprites) {
    // Two pixels at a quarter pixel a unit make 8 units. The pivot (0, 0) puts them from 32 to 40,
    // so (36, 36) is inside and (20, 20) shows the background.
    Lua(R"(
        local object = Engine.SceneObject.New("Camera")
        object.transform.localPosition = Engine.Vector3.New(0, 0, -10)
        local camera = object:AddComponent(Engine.Camera)
        camera.orthographic = true
        camera.orthographicSize = 32
        camera.backgroundColor = Engine.Color.New(0, 1, 0, 1)
        local texture = Engine.Texture.New(2, 2)
        for x = 0, 1 do for y = 0, 1 do texture:SetPixel(x, y, Engine.Color.New(1, 0, 0, 1)) end end
        texture:Apply()
        local sprite = Engine.SceneObject.New("Sprite"):AddComponent(Engine.SpriteRenderer)
        sprite.sprite = Engine.Sprite.Create(texture, nil, Engine.Vector2.New(0, 0), 0.25)
    )");
    Step();
    EXPECT_EQ(ScreenPixel(36, 36), red);
    EXPECT_EQ(ScreenPixel(20, 20), green);
    // A camera made this way does not become the main one, and the script sees nil.
    EXPECT_EQ(Lua<int>("return Engine.Camera.main and 1 or 0"), 0);
    // The rectangle starts at 1 and is 2 wide, so it reaches 3 on a texture of 2.
    EXPECT_THAT(
        LuaFailure("Engine.Sprite.Create(Engine.Texture.New(2, 2), Engine.Rect.New(1, 1, 2, 2))"),
        testing::HasSubstr("outside its texture"));
}

}  // namespace
}  // namespace Testing
