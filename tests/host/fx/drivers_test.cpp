/*
 * Tests components that route a camera into a texture, write settings to materials, or turn and
 * scale an object towards a camera. Most tests set up a quad or a canvas image, give the component
 * its fields, let frames pass with Step and read back texture sizes, material properties or screen
 * pixels. When a component starts matters: on an active object it may start before its fields are
 * set, so several tests add it to an inactive one. Ownership is checked too, as some textures go
 * with their component and others outlive it.
 */
#include "effect_test.h"
#include "engine/device/screen.h"
#include "engine/render/draw.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/image.h"
#include "host/fx/camera_facing.h"
#include "host/fx/camera_textures.h"
#include "host/fx/material_drivers.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Corvane;

// Supplies the two things the camera drivers need: a surface to draw on and a camera to draw from.
class DriversTest : public EffectTest {
protected:
    /// A square of 16 × 16 units at the centre, with uvs over it.
    static Ref<SceneObject> Quad() {
        const Ref<SceneObject> object = SceneObject::Create("Quad");
        const Ref<Mesh> mesh = Mesh::Create();
        mesh->SetVertices(std::vector<Vector3>{{-8, -8, 0}, {8, -8, 0}, {8, 8, 0}, {-8, 8, 0}});
        mesh->SetUvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        // Two triangles that share the diagonal from corner 0 to corner 2.
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        object->AddComponent<MeshFilter>()->mesh = mesh;
        object->AddComponent<MeshRenderer>();
        return object;
    }

    /// A camera that the driver draws into a texture, on an inactive object.
    static Ref<Camera> Hidden(Color background) {
        const Ref<Camera> camera = MakeCamera(background, "Hidden");
        camera->depth = -1;
        // No layer is in the mask, so the camera draws no objects and its texture is filled with
        // the background colour alone.
        camera->cullingMask = 0;
        // Left inactive so that a test can see the driver switch it on.
        camera->Owner().SetActive(false);
        return camera;
    }
};

TEST_F(DriversTest, ACameraDrawsIntoTheSpritesMaterialAndKeepsItsTextureAfterTheComponent) {
    MakeCamera(Color::Black());
    const Ref<Camera> hidden = Hidden({0, 0.5f, 0, 1});
    Step();
    const std::size_t live = Texture::LiveCount();
    const Ref<SceneObject> quad = Quad();
    // Inactive until the shader and the camera are set, because the component makes its material
    // and texture as it starts.
    quad->SetActive(false);
    const Ref<CameraRenderToSprite> sprite = quad->AddComponent<CameraRenderToSprite>();
    sprite->myshader = SampleMaterial("camerasprite")->shader;
    sprite->rendercamera = hidden;
    quad->SetActive(true);
    EXPECT_TRUE(hidden->Owner().ActiveSelf());
    ASSERT_TRUE(sprite->rt);
    EXPECT_EQ(sprite->rt->Width(), 101) << "⌈2.1 × 48⌉";
    EXPECT_EQ(sprite->rt->Height(), 48);
    Step(2);
    const Pixel drawn = ScreenPixel(width / 2, height / 2);
    // 0.5 × 1.11 × 255 is about 141.5, so a rounding either way is accepted.
    EXPECT_NEAR(drawn[1], 141, 1) << "the camera's green, 1.11 as bright";
    // This corner lies outside the quad and shows the main camera's black.
    EXPECT_EQ(ScreenPixel(2, 2), (Pixel{0, 0, 0, 255}));

    // Weak references, because a strong one would itself keep the texture and the material alive
    // and hide whether something else does.
    const WeakRef<RenderTexture> rt = sprite->rt;
    const WeakRef<Material> material = sprite->myMaterial;
    sprite->Destroy();
    Step();
    EXPECT_TRUE(rt) << "the texture and the material are left to the engine";
    EXPECT_TRUE(material);
    EXPECT_EQ(hidden->targetTexture, rt.Get()) << "the camera does not go to the screen";
    EXPECT_EQ(ScreenPixel(2, 2), (Pixel{0, 0, 0, 255})) << "the screen is the main camera's";
    // The quad's material and the camera's target were the remaining users of the texture, so both
    // objects have to go before it is freed.
    quad->Destroy();
    hidden->Owner().Destroy();
    Step();
    EXPECT_FALSE(rt) << "they go with the last that uses them";
    EXPECT_EQ(Texture::LiveCount(), live);
}

TEST_F(DriversTest, TexturesTakeTheirSizesAndScalesMustBeAboveZero) {
    Screen::SetSize(1920, 1080);
    const Ref<SceneObject> quad = Quad();
    // The quad is active, so the component starts as it is added, with no shader set yet, and logs
    // the error at once.
    const Ref<CameraRenderToSprite> sprite = quad->AddComponent<CameraRenderToSprite>();
    sprite->DestroyImmediate();
    EXPECT_EQ(TakeErrors("a material needs a shader"), 1);
    quad->SetActive(false);
    const Ref<CameraRenderToSprite> scaled = quad->AddComponent<CameraRenderToSprite>();
    scaled->myshader = SampleMaterial("camerasprite")->shader;
    scaled->rendercamera = Hidden(Color::Black());
    quad->SetActive(true);
    ASSERT_TRUE(scaled->rt);
    // 2.1 × 1080 is 2268, so here there is nothing to round up.
    EXPECT_EQ(scaled->rt->Width(), 2268);
    EXPECT_EQ(scaled->rt->Height(), 1080);

    const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    const Ref<SceneObject> picture = SceneObject::Create("Picture", canvas.Get());
    picture->AddComponent<RectLayout>()->SetSizeDelta({500.4f, 300.6f});
    const Ref<RawImage> raw = picture->AddComponent<RawImage>();
    const Ref<Camera> camera = Hidden(Color::Black());
    const Ref<CameraToRenderTexture> routed = picture->AddComponent<CameraToRenderTexture>();
    routed->rendercamera = camera;
    routed->rawImage = raw;
    // A second driver on the same object. Its scale of 0 is refused with an error and must not
    // disturb the first one.
    const Ref<CameraToRenderTexture> flat = picture->AddComponent<CameraToRenderTexture>();
    flat->scalesize = 0;
    Step();
    EXPECT_EQ(TakeErrors("a scalesize of 0; it must be above 0"), 1);
    ASSERT_TRUE(routed->rt);
    // The width is rounded up, 500.4 to 501, while the height drops its fraction, 300.6 to 300.
    EXPECT_EQ(routed->rt->Width(), 501);
    EXPECT_EQ(routed->rt->Height(), 300);
    EXPECT_EQ(camera->targetTexture, routed->rt);
    EXPECT_EQ(raw->texture, routed->rt);
    // This component frees its texture when it is destroyed, even though a reference is held here,
    // and it clears the image that showed it. CameraRenderToSprite leaves its texture to its users
    // instead.
    const Ref<RenderTexture> rt = routed->rt;
    routed->Destroy();
    Step();
    EXPECT_FALSE(rt);
    EXPECT_FALSE(raw->texture);

    quad->SetActive(false);
    const Ref<CameraRenderToSprite> squashed = quad->AddComponent<CameraRenderToSprite>();
    squashed->myshader = scaled->myshader;
    squashed->rendercamera = camera;
    squashed->scalebg = 0;
    quad->SetActive(true);
    // Only `scalebg` was set to 0; the 2.1 is the default, the same factor that gave the widths
    // before.
    EXPECT_EQ(TakeErrors("a rotion of 2.1 and a scalebg of 0; both must be above 0"), 1);
}

TEST_F(DriversTest, DriversWriteTheirSettingsEachFrame) {
    const Ref<Material> material = SampleMaterial("uicontrol");
    const Ref<UIcontrol> control = SceneObject::Create("Control")->AddComponent<UIcontrol>();
    control->material = material;
    control->MainUVspeedX = 0.25f;
    // A shader property holds a number, so the flag arrives as 1. `_dissolve`, which the test
    // leaves alone, is written as 0.
    control->_DistortEnable = true;
    control->HeatForce = 3;
    control->Ramprangge = 0.5f;
    const Ref<SceneObject> quad = Quad();
    const Ref<EffectFinalAlpha> alpha = quad->AddComponent<EffectFinalAlpha>();
    alpha->finalAlpha = 0.3f;
    const Ref<SceneObject> eye = SceneObject::Create("Eye");
    eye->GetTransform().SetLocalPosition({0, 0, -10});
    const Ref<Camera> camera = eye->AddComponent<Camera>();
    const Ref<SceneObject> marker = SceneObject::Create("Marker");
    marker->GetTransform().SetLocalPosition({10, 0, 0});
    marker->AddComponent<KeepPerspectiveSize>()->cam = camera;
    marker->AddComponent<FaceCamera>()->faceTr = &eye->GetTransform();
    Step();
    EXPECT_EQ(material->properties.GetFloat("_MainUVspeedX"), 0.25f);
    EXPECT_EQ(material->properties.GetFloat("_DistortEnable"), 1);
    EXPECT_EQ(material->properties.GetFloat("_dissolve"), 0);
    EXPECT_EQ(material->properties.GetFloat("_HeatForce"), 3);
    EXPECT_EQ(material->properties.GetFloat("_Ramprangge"), 0.5f);
    // The alpha goes into the renderer's own property block, so other objects with the same
    // material keep theirs.
    EXPECT_FLOAT_EQ(quad->GetComponent<MeshRenderer>()->Block()->GetFloat("_MainAlpha"), 0.3f);
    // The eye is at (0, 0, -10) and the marker at (10, 0, 0), so they are √(100 + 100), about
    // 14.14, apart. The scale grows in proportion to that distance and comes to about 0.0453.
    const float distance = std::sqrt(200.0f);
    EXPECT_NEAR(marker->GetTransform().LocalScale().x, distance * 0.57735f / 180.4048f, 1e-5f);
    // From the marker to the eye is (-10, 0, -10), which at length 1 is about -0.707 in both x and
    // z.
    const Vector3 forward = marker->GetTransform().Rotation() * Vector3{0, 0, 1};
    EXPECT_NEAR(forward.x, -1 / std::sqrt(2.0f), 1e-5f) << "towards the eye";
    EXPECT_NEAR(forward.z, -1 / std::sqrt(2.0f), 1e-5f);
    // The marker now sits exactly on the eye, and a direction of length zero cannot be normalised.
    // The rotation is then the default one, not the one left from the frame before.
    marker->GetTransform().SetLocalPosition({0, 0, -10});
    Step();
    EXPECT_EQ(marker->GetTransform().Rotation(), Quaternion()) << "no direction, no turn";

    control->material = nullptr;
    Step();
    EXPECT_EQ(TakeErrors("Material is missing"), 1);
}

TEST_F(DriversTest, AFakeThreeDImageTiltsItsOwnCopyOfTheMaterial) {
    const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    const Ref<Material> shared = SampleMaterial("fake3d");
    struct Case {
        float val;
        float endval2;
    };
    // `_endval2` is -0.49 times `val`, so 0.5 gives -0.245; a negative `val` counts as 0.
    for (Case c : {Case{1, -0.49f}, {0.5f, -0.245f}, {0, 0}, {-1, 0}}) {
        const Ref<SceneObject> object = SceneObject::Create("Tilted", canvas.Get());
        object->AddComponent<RectLayout>();
        const Ref<Image> image = object->AddComponent<Image>();
        image->material = shared;
        const Ref<Fake3dImage> fake = object->AddComponent<Fake3dImage>();
        SetGlobal("fake", fake);
        Lua("fake.val = ...", c.val);
        Step();
        ASSERT_TRUE(fake->mat);
        EXPECT_NE(fake->mat, shared);
        EXPECT_EQ(image->material, fake->mat);
        EXPECT_FLOAT_EQ(fake->mat->properties.GetFloat("_endval2"), c.endval2) << c.val;
    }
    // The writes went to the copies, so the shared material never gained the property.
    EXPECT_FALSE(shared->HasProperty("_endval2"));
    // The canvas's first child is the image made for the first case.
    const Ref<Image> image = canvas->GetTransform().GetChild(0).Owner().GetComponent<Image>();
    const Ref<Fake3dImage> tilted = image->GetComponent<Fake3dImage>();
    // Weak, so that this reference does not keep the copy alive after the component is gone.
    const WeakRef<Material> copy = tilted->mat;
    tilted->Destroy();
    Step();
    EXPECT_FALSE(copy) << "its copy goes with it";
    // The image gets its original material back and is not left with a destroyed one.
    EXPECT_EQ(image->material, shared);

    const Ref<SceneObject> plain = SceneObject::Create("Plain", canvas.Get());
    plain->AddComponent<RectLayout>();
    plain->AddComponent<Image>();
    const Ref<Fake3dImage> fake = plain->AddComponent<Fake3dImage>();
    Step();
    EXPECT_FALSE(fake->mat) << "an image without a material is left alone";
}

}  // namespace
}  // namespace Testing
