/*
 * Tests the delegate inside a canvas with a loaded face model, with Lua as its client. The
 * constructor builds the objects and stores them as Lua globals; Show hands the camera, the model
 * and a hit function to the delegate, and must run before a test expects a picture or a hit. A tap
 * then goes through UiInput to the delegate, which calls the Lua function, and that appends the id
 * of each part hit to a global string for Hits to read.
 */
#include "host/actors/ui_live2d_delegate.h"
#include "actors_test.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/ui_input.h"

namespace Testing {
namespace {

using namespace Engine;
using Corvane::UILive2dDelegate;
using testing::HasSubstr;

/// A delegate that fills a 1280 × 720 screen, and the face, which Lua shows in it through a
/// display camera that looks at the face's centre.
class UILive2dDelegateTest : public ActorsTest {
protected:
    UILive2dDelegateTest() {
        Resize(1280, 720);
        const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        const Ref<SceneObject> object = SceneObject::Create("Live2d", canvas.Get());
        RectLayout& layout = *object->AddComponent<RectLayout>();
        // Anchors at opposite corners with no size delta stretch the rect over the whole canvas,
        // so the texture size checked later is the screen size.
        layout.SetAnchorMin({0, 0});
        layout.SetAnchorMax({1, 1});
        layout.SetSizeDelta({0, 0});
        delegate = object->AddComponent<UILive2dDelegate>();
        face = SceneObject::Create("Face");
        face->AddComponent<PuppetRenderController>();
        face->AddComponent<PuppetRaycaster>();
        face->AddComponent<PuppetModel>()->SetData(LoadFace());
        face->GetTransform().SetLocalPosition({0, 0, 1000});
        camera = SceneObject::Create("L2dCamera")->AddComponent<Camera>();
        camera->orthographic = true;
        camera->backgroundColor = Color::Clear();
        SetGlobal("delegate", delegate);
        SetGlobal("face", face);
        SetGlobal("camera", camera);
        Lua("hits = ''");
    }

    void Show() {
        Lua(R"(
            delegate:SetDisplayCamera(camera)
            delegate:DisplayL2d(face)
            delegate:SetRaycastDelegate(function(hit) hits = hits .. hit.drawable.id .. ' ' end)
        )");
        // Must follow DisplayL2d, which makes the face a child of the delegate but keeps its local
        // position, so its world position changes in that call.
        camera->GetTransform().SetPosition(face->GetTransform().Position() - Vector3{0, 0, 10});
        Step();
    }

    static void Resize(int width, int height) {
        // Both sizes must agree, or a tap given in pixels would land elsewhere on the canvas.
        Screen::SetSize(width, height);
        UiInput::Manual().screenSize = {float(width), float(height)};
    }

    void Tap(Vector2 at) {
        // Press and release get a step each, so that one frame sees the pointer down and a later
        // one sees it up.
        UiInput::Manual().Press(at);
        Step();
        UiInput::Manual().Release();
        Step();
    }

    // Reading also clears the string, so each check sees only the hits since the last one.
    std::string Hits() { return Lua<std::string>("local h = hits; hits = ''; return h"); }

    Ref<UILive2dDelegate> delegate;
    Ref<SceneObject> face;
    Ref<Camera> camera;
};

TEST_F(UILive2dDelegateTest, TheOrthographicSizeFollowsTheAspect) {
    // Narrower screens than 16:9 scale the size down: 4:3 gives (4/3) / (16/9) * 5 = 3.75. The
    // last two aspects lie on either side of the point where scaling starts.
    for (auto [aspect, size] : {std::pair{16.0f / 9, 5.0f},
                                {4.0f / 3, 3.75f},
                                {1.7758046f, 5.0f},
                                {1.7758f, 1.7758f / 1.7777778f * 5}}) {
        EXPECT_FLOAT_EQ(UILive2dDelegate::OrthographicSize(aspect), size) << aspect;
    }
}

TEST_F(UILive2dDelegateTest, ATapOnTheModelTellsLuaWhichPartsWereHit) {
    Show();
    EXPECT_EQ(camera->orthographicSize, 5);
    ASSERT_TRUE(delegate->rt);
    EXPECT_EQ(delegate->rt->Width(), 1280);
    EXPECT_EQ(delegate->rt->Height(), 720);
    EXPECT_EQ(face->GetTransform().Parent(), &delegate->GetTransform());
    EXPECT_EQ(face->GetTransform().LocalPosition(), (Vector3{0, 0, 1000})) << "kept";
    const Bitmap screen = ScreenCapture::Read();
    EXPECT_EQ(PixelOf(screen, 640, 400), skin) << "the raw image shows the model";
    EXPECT_EQ(PixelOf(screen, 640, 180), lips);

    Tap({640, 400});
    EXPECT_EQ(Hits(), "Face ");
    Tap({640, 180});  // 2.5 units below the centre, at 72 pixels a unit
    EXPECT_EQ(Hits(), "Mouth Face ") << "nearest first";
    Tap({20, 400});
    EXPECT_EQ(Hits(), "") << "beside the face";
}

TEST_F(UILive2dDelegateTest, ANewScreenSizeGivesANewTextureOfTheNewRect) {
    Show();
    const Ref<RenderTexture> before = delegate->rt;
    Resize(960, 720);
    Step(2);
    // Checked first, because a null texture would also differ from the old one.
    ASSERT_TRUE(delegate->rt);
    EXPECT_NE(delegate->rt, before);
    EXPECT_EQ(delegate->rt->Width(), 960);
    // The camera draws into the texture and the raw image shows it, so both have to change to the
    // new one.
    EXPECT_EQ(camera->targetTexture, delegate->rt);
    EXPECT_EQ(delegate->Owner().GetComponent<RawImage>()->texture, delegate->rt);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 3.75f);
    // The canvas has moved its centre, and the model with it.
    camera->GetTransform().SetPosition(face->GetTransform().Position() - Vector3{0, 0, 10});
    Tap({480, 400});
    EXPECT_EQ(Hits(), "Face ");

    delegate->Owner().Destroy();
    Step();
    EXPECT_FALSE(camera->targetTexture) << "the camera draws to the screen again";
}

TEST_F(UILive2dDelegateTest, WithoutCameraOrRaycasterItFailsWithAnError) {
    Step();
    EXPECT_EQ(TakeErrors("no display camera"), 1) << "the first check of the screen";
    EXPECT_FALSE(delegate->rt);
    EXPECT_THAT(LuaFailure("delegate:OnPointerClick(nil)"), HasSubstr("no raycaster"));
    Lua("delegate:SetRayCaster(face); delegate.displaycamera = camera");
    // With a raycaster and a camera set, a nil event is accepted, and having no hit function is
    // not an error.
    Lua("delegate:OnPointerClick(nil)");
    EXPECT_EQ(Hits(), "") << "no function to call";
}

}  // namespace
}  // namespace Testing
