/*
 * Plays full-screen effects and camera shakes, and checks them both in the values they animate and
 * in the pixels drawn. For the effects, a controller changes volume values over time and the
 * pipeline's features read them while drawing. For the shake, a component moves the camera's
 * viewport and then restores it. Playing an effect only starts it, so tests run frames or advance
 * time before they look at the picture.
 */
#include "effect_test.h"
#include "engine/assets/bundle.h"
#include "engine/base/archive.h"
#include "engine/base/files.h"
#include "engine/device/screen.h"
#include "engine/render/capture.h"
#include "engine/render/context.h"
#include "engine/render/pipeline.h"
#include "engine/render/properties.h"
#include "host/fx/post_process_controller.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Corvane;

/// The sample's two pipeline effects, a camera that sees a red square on grey, and the
/// controller.
class PostProcessTest : public EffectTest {
protected:
    PostProcessTest() {
        // A grey of 0.6 reads back as 0.6 × 255 = 153, the background value that the pixel checks
        // use.
        camera = MakeCamera({0.6f, 0.6f, 0.6f, 1});
        Rectangle({1, 0, 0, 1}, {0, 0}, 16, 16);
        const Ref<PipelineAsset> asset = Make<PipelineAsset>();
        flash = Make<BlackFlashFeature>();
        flash->blackmat = SampleMaterial("blackflash");
        blur = Make<RadialBlurFeature>();
        blur->mysetitng.RadialBlurMat = SampleMaterial("radialblur");
        // The features reach the picture only through the current pipeline asset, so it has to be
        // set before a frame is drawn.
        asset->rendererFeatures = {blur, flash};
        Pipeline::SetCurrentAsset(asset);
        controller = SceneObject::Create("Effects")->AddComponent<PostProcessController>();
    }

    Ref<Camera> camera;
    Ref<BlackFlashFeature> flash;
    Ref<RadialBlurFeature> blur;
    Ref<PostProcessController> controller;
};

TEST_F(PostProcessTest, AnEffectThatIsOffDrawsNothing) {
    Step();
    // The counter keeps running, so the test takes the difference over one frame, after a first
    // step has drawn the scene once.
    const std::uint64_t before = Graphics::DrawCalls();
    const Pixel grey = ScreenPixel(2, 2);
    Step();
    EXPECT_EQ(Graphics::DrawCalls() - before, 1u) << "the square alone";
    EXPECT_EQ(ScreenPixel(2, 2), grey);
}

TEST_F(PostProcessTest, TheBlackFlashInksThePictureAndEnds) {
    Step();
    const Pixel grey{153, 153, 153, 255}, red{255, 0, 0, 255};
    const Pixel paper{255, 255, 255, 255}, ink{0, 0, 0, 255};
    ASSERT_EQ(ScreenPixel(2, 2), grey);
    controller->DoPlayBlackEffect(1);
    BlackFlashComponent& values = *controller->blackvolume;
    struct Moment {
        double at;  ///< Seconds after the start.
        bool on;
    };
    float highest = 0;
    double elapsed = 0;
    // The moments bracket the end of the flash: still on at 0.58 seconds, off by 0.65.
    for (Moment m : {Moment{0.05, true}, {0.3, true}, {0.58, true}, {0.65, false}}) {
        while (elapsed < m.at) {
            Step();
            elapsed += 1 / 60.0;
            // Sampled in each frame because the peak falls between the moments checked, and the
            // value has dropped again by the end.
            highest = std::max(highest, values.uvy.value);
        }
        SCOPED_TRACE(m.at);
        EXPECT_EQ(values.isEnable.value, m.on);
        EXPECT_EQ(ScreenPixel(2, 2), (m.on ? paper : grey)) << "bright: paper";
        EXPECT_EQ(ScreenPixel(width / 2, height / 2), (m.on ? ink : red)) << "dark: ink";
    }
    EXPECT_NEAR(highest, 1, 0.02) << "the falling tween starts from 1";
    // The values stay where the tweens left them; the flash ends by clearing isEnable and the
    // override state, not by resetting the numbers.
    EXPECT_FLOAT_EQ(values.uvy.value, 0.83f);
    EXPECT_FLOAT_EQ(values.colorswitch.value, 0.505f);
    EXPECT_FALSE(values.uvy.overrideState);
}

TEST_F(PostProcessTest, TheRadialBlurSwellsSmearingAwayFromTheCentreAndFades) {
    RadiusVolumeComponent& values = *controller->_myvolume;
    // Deliberately not the 0.5 passed to DoPlayVolumn, so the check of _X below shows which of the
    // two the pass used.
    values.centerX = ClampedFloatParameter(0.1f, 0, 1);
    values.blurRange = ClampedFloatParameter(5, 0, 5);
    Step();
    // The red square is 16 wide and covers columns 24 to 39, so column 44 is plain grey at rest
    // and turns redder only if the blur carries red outwards.
    const Pixel outside = ScreenPixel(width / 2 + 12, height / 2);
    controller->DoPlayVolumn(0, 0.5, 0.5);
    EXPECT_TRUE(values.isEnable.value) << "at once";
    int highest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        // The highest value is kept because blurTimes rises and falls again, and the test cannot
        // count on the last frame holding the peak.
        highest = std::max(highest, values.blurTimes.value);
    }
    EXPECT_EQ(highest, 18);
    EXPECT_EQ(GlobalProperties::Sheet().GetFloat("_X"), 0.5f) << "whatever centerX holds";
    // No downsample is set in the fixture, so these sizes come from the feature's own setting:
    // half of 64 × 48 is 32 × 24.
    EXPECT_EQ(blur->m_ScriptablePass->ssW, width / 2) << "reduced by the downsample";
    EXPECT_EQ(blur->m_ScriptablePass->ssH, height / 2);
    const Pixel smeared = ScreenPixel(width / 2 + 12, height / 2);
    EXPECT_GT(smeared[0], outside[0] + 20) << "red drawn outwards along the ray";
    // Grey and red both have equal green and blue, so any mix of the two does as well; a
    // difference would mean some other colour got in.
    EXPECT_EQ(smeared[1], smeared[2]);
    EXPECT_EQ(ScreenPixel(width / 2, height / 2), (Pixel{255, 0, 0, 255})) << "the centre stays";
    // Together with the 30 frames above this makes 62, a little over one second, by which time the
    // blur has ended.
    Step(32);
    EXPECT_EQ(values.blurTimes.value, 1);
    EXPECT_FALSE(values.isEnable.value);
    EXPECT_EQ(ScreenPixel(width / 2 + 12, height / 2), outside);
}

TEST_F(PostProcessTest, TheSamplesPipelineAssetCarriesBothEffects) {
    std::map<std::string, std::string> files;
    const std::string folder = SAMPLE_FOLDER "/content/effects/";
    for (const std::string& file : Files::List(folder)) files[file] = Files::Read(folder + file);
    const Ref<Bundle> bundle = Bundle::FromBytes(BuildZip(files), "effects.bundle");
    const Ref<PipelineAsset> asset = bundle->LoadAsset<PipelineAsset>("pipeline");
    ASSERT_TRUE(asset);
    ASSERT_EQ(asset->rendererFeatures.size(), 2u);
    // The order matters: blur first and flash second, as the fixture builds its own asset.
    const auto* radial = dynamic_cast<RadialBlurFeature*>(asset->rendererFeatures[0].Get());
    const auto* black = dynamic_cast<BlackFlashFeature*>(asset->rendererFeatures[1].Get());
    ASSERT_TRUE(radial && black);
    // Compares references, so the feature must hold the very material that the bundle hands out
    // under that name, not an equal one.
    EXPECT_EQ(radial->mysetitng.RadialBlurMat, bundle->LoadAsset<Material>("radialblur"));
    EXPECT_EQ(radial->mysetitng.downsample, 2);
    EXPECT_EQ(black->blackmat, bundle->LoadAsset<Material>("blackflash"));
    for (const char* name : {"superblur", "glass", "camerasprite", "effectalpha", "fake3d",
                             "uicontrol", "blackflash", "radialblur"}) {
        const Ref<Material> material = bundle->LoadAsset<Material>(name);
        ASSERT_TRUE(material) << name;
        EXPECT_NO_THROW(material->shader->Compile()) << name;
    }

    // Replaces the fixture's asset, so the flash below is drawn by the features loaded from the
    // bundle, driven by the same controller.
    Pipeline::SetCurrentAsset(asset);
    controller->DoPlayBlackEffect(1);
    Advance(0.2);
    EXPECT_EQ(ScreenPixel(2, 2), (Pixel{255, 255, 255, 255}));
}

TEST_F(PostProcessTest, TheRadialBlurTakesEachSettingFromItsFile) {
    const Ref<Bundle> bundle = Bundle::FromBytes(
        BuildZip({{"feature.asset",
                   R"({"type": "RadialBlurFeature", "passEvent": "BeforeRenderingPostProcessing",
                       "PassName": "blur", "x": 0.25, "y": 0.75, "loop": 7, "blur": 1.5,
                       "downsample": 4})"}}),
        "feature.bundle");
    const Ref<RadialBlurFeature> loaded = bundle->LoadAsset<RadialBlurFeature>("feature");
    ASSERT_TRUE(loaded);
    const RadialBlurFeature::setting& set = loaded->mysetitng;
    EXPECT_EQ(set.passEvent, RenderPassEvent::BeforeRenderingPostProcessing);
    EXPECT_EQ(set.PassName, "blur");
    // The numbers all differ, so two settings read into each other's place would show, and the
    // fractions are exact in binary, so they can be compared with ==.
    EXPECT_EQ(std::tuple(set.x, set.y, set.loop, set.blur, set.downsample),
              std::tuple(0.25f, 0.75f, 7, 1.5f, 4));
    // The pass exists only after this call, which also hands it the event read from the file.
    loaded->EnsureCreated();
    EXPECT_EQ(loaded->m_ScriptablePass->renderPassEvent,
              RenderPassEvent::BeforeRenderingPostProcessing);

    // This part is drawn by the fixture's own blur feature; the loaded one was not put into the
    // current pipeline.
    controller->DoPlayVolumn(0, 0.5, 0.5);
    Advance(0.2);
    const int times = controller->_myvolume->blurTimes.value;
    EXPECT_GT(times, 1);
    EXPECT_EQ(GlobalProperties::Sheet().GetFloat("_Level"), float(times)) << "a whole number";
}

TEST_F(PostProcessTest, ANewRadialBlurStopsTheRunningOne) {
    controller->DoPlayVolumn(0, 0.5, 0.5);
    Advance(0.3);
    controller->DoPlayVolumn(0, 0.5, 0.5);
    Step();
    EXPECT_LT(controller->_myvolume->blurTimes.value, 3) << "from 1 again";
    // About 1.07 seconds after the first start but only 0.77 after the second. A blur lasts about
    // a second, so it is still on only if the second call really stopped the first.
    Advance(0.75);
    EXPECT_TRUE(controller->_myvolume->isEnable.value) << "the first would have ended it";
    // Brings the second blur to about 1.07 seconds, past its own end.
    Advance(0.3);
    EXPECT_FALSE(controller->_myvolume->isEnable.value);
}

TEST_F(PostProcessTest, ADownsampleBelowOneIsALoggedError) {
    // The bad setting costs one logged error and no picture: the frame still shows the plain grey,
    // without the blur.
    blur->mysetitng.downsample = 0;
    controller->DoPlayVolumn(0, 0.5, 0.5);
    Step();
    EXPECT_EQ(TakeErrors("a downsample of 0; it must be at least 1"), 1);
    EXPECT_EQ(ScreenPixel(width / 2 + 12, height / 2), (Pixel{153, 153, 153, 255}));
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

using namespace Engine;
using namespace Corvane;

class ShakeTest : public EffectTest {
protected:
    ShakeTest() {
        // A shake moves the viewport by a hundredth of the screen at most: a larger screen
        // shows it in whole pixels.
        Screen::SetSize(screen.x, screen.y);
        // The camera keeps the fixture's height of 48 units, now spread over 480 rows, so one unit
        // is ten pixels here and the square is 160 pixels wide. A viewport shift of 0.01 is 6.4
        // columns, against 0.64 on the small screen.
        camera = MakeCamera(Color::Black());
        Rectangle({1, 0, 0, 1}, {0, 0}, 16, 16);
        shake = camera->Owner().AddComponent<ShakeCamera>();
    }

    struct Seen {
        double seconds = 0;  ///< Until the viewport came back.
        int jumps = 0;
        float lowest = 0, highest = 0;
        int moved = 0;          ///< Frames whose picture is not the one at rest.
        bool restored = false;  ///< The last frame's picture is the one at rest.
    };

    /// Steps until the shake ends, watching the viewport's left and bottom edges.
    Seen Watch() {
        Seen seen;
        Rect last = camera->rect;
        const std::string rest = ScreenCapture::Read().pixels;
        // Stops after 600 frames, ten seconds, so a shake that does not end fails its test instead
        // of hanging it.
        for (int frame = 0; frame < 600 && shake->isshakeCamera; ++frame) {
            Step();
            seen.seconds += 1 / 60.0;
            if (ScreenCapture::Read().pixels != rest) ++seen.moved;
            const Rect now = camera->rect;
            // Frames that leave the viewport where it was are not jumps, so the count follows the
            // shake's rate and not the frame rate.
            if (now == last) continue;
            last = now;
            ++seen.jumps;
            for (float edge : {now.x, now.y}) {
                seen.lowest = std::min(seen.lowest, edge);
                seen.highest = std::max(seen.highest, edge);
            }
            // The viewport's width makes up for its shifted left edge: a left edge at 0.01 goes
            // with a width of 0.99.
            EXPECT_FLOAT_EQ(now.x + now.width, 1) << "the right edge stays";
        }
        // The loop ends as soon as the shake is over; one more frame draws the scene with the
        // viewport back in place.
        Step();
        seen.restored = ScreenCapture::Read().pixels == rest;
        return seen;
    }

    static constexpr Vector2 screen{640, 480};
    Ref<Camera> camera;
    Ref<ShakeCamera> shake;
};

TEST_F(ShakeTest, JittersTheViewportAndGivesItBack) {
    Step();
    shake->shake();
    const Seen seen = Watch();
    EXPECT_NEAR(seen.seconds, 0.2, 0.02);
    EXPECT_GE(seen.jumps, 6);
    EXPECT_LE(seen.jumps, 11);
    EXPECT_GE(seen.lowest, -0.005f);
    EXPECT_LE(seen.highest, 0.01f);
    EXPECT_GE(seen.moved, 3) << "the picture shakes";
    EXPECT_TRUE(seen.restored) << "and comes to rest where it was";
    EXPECT_EQ(camera->rect, (Rect{0, 0, 1, 1}));
    EXPECT_EQ(camera->PixelRect(), (Rect{0, 0, screen.x, screen.y}));
}

TEST_F(ShakeTest, ARequestsDurationAndRateServeTheNextShake) {
    const Ref<PostProcessController> controller =
        SceneObject::Create("Effects")->AddComponent<PostProcessController>();
    controller->shakecamera = shake;
    Step();
    controller->shakeCamera(5, 1, 30);
    const Seen first = Watch();
    // The first request still runs for the 0.2 seconds prepared earlier; only its level applies at
    // once. Its duration of 1 second and rate of 30 show in the second shake.
    EXPECT_NEAR(first.seconds, 0.2, 0.02);
    EXPECT_GT(first.highest, 0.01f) << "its level at once";
    controller->shakeCamera(5, 1, 30);
    const Seen second = Watch();
    EXPECT_NEAR(second.seconds, 1, 0.02);
    // At 30 jumps a second for one second there are 30, and the limit leaves room for one more.
    EXPECT_LE(second.jumps, 31);
}

TEST_F(ShakeTest, AShakeWithoutDurationEndsAtOnceAndTheNextIsPrepared) {
    shake->setShakeTime = 0;
    Step();
    shake->shake(3, 0.5f, 45);  // prepared with no duration: ends at once, prepares 0.5 s
    // One frame lasts 1/60 s, about 0.0167, so less than 0.02 means the shake was over within a
    // single frame.
    EXPECT_LT(Watch().seconds, 0.02);
    shake->shake();
    EXPECT_NEAR(Watch().seconds, 0.5, 0.02);
}

TEST_F(ShakeTest, LuaPlaysTheEffectsAndTheShake) {
    const Ref<PostProcessController> controller =
        SceneObject::Create("Effects")->AddComponent<PostProcessController>();
    SetGlobal("controller", controller);
    SetGlobal("shake", shake);
    Step();
    EXPECT_THAT(LuaFailure("controller:shakeCamera(5, 1, 30)"),
                testing::HasSubstr("the ShakeCamera is missing"));
    Lua(R"(
        controller.shakecamera = shake
        shake.setShakeTime = 0.3
        controller:shakeCamera(4, 0.3, 45)
        task = controller:PlayBlackEffect(1)
        controller:DoPlayVolumn(1, 0.5, 0.5)
    )");
    // No step has run since the script, so the flags checked here were set by the calls
    // themselves.
    EXPECT_TRUE(shake->isshakeCamera);
    EXPECT_EQ(shake->shakeLevel, 4);
    EXPECT_EQ(Lua<std::string>("return tostring(task):match('Engine.Task') or ''"), "Engine.Task");
    EXPECT_TRUE(controller->blackvolume->isEnable.value) << "the task has started";
    Lua("shake:shake()");
    Lua("controller:DoPlayBlackEffect(1)");
    EXPECT_TRUE(controller->blackvolume->isEnable.value);
    // This field is not open to Lua, unlike setShakeTime, which the script above assigns; the
    // error names it.
    EXPECT_THAT(LuaFailure("return shake.shakeTime"), testing::HasSubstr("shakeTime"));

    const Ref<SceneObject> asleep = SceneObject::Create("Asleep");
    // Switched off before the controller is added, so that the controller does not wake.
    asleep->SetActive(false);
    SetGlobal("asleep", asleep->AddComponent<PostProcessController>());
    Lua("asleep:DoPlayVolumn(0, 0.5, 0.5)");
    EXPECT_TRUE(controller->_myvolume->isEnable.value) << "one that has not woken plays too";
}

}  // namespace
}  // namespace Testing
