/*
 * Runs the blur, screenshot and memory-clearing components in a small scene, and judges them by
 * pixels, by the sprites they show and by how many textures stay alive. A test sets a component's
 * fields, calls Step so that it renders, and reads the result back from its Image or
 * SpriteRenderer. A Ref to a destroyed object tests false, and the tests use this to see that
 * replaced pictures are released. Errors are taken from the log by their text, which also shows
 * how often each was raised.
 */
#include "effect_test.h"
#include "engine/device/screen.h"
#include "engine/render/properties.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/image.h"
#include "host/fx/gaussian_screenshot.h"
#include "host/fx/super_blur_images.h"
#include "host/luautil/clear_memory.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Corvane;

// Gives each test a canvas, which the images need as their parent.
class BlurTest : public EffectTest {
protected:
    BlurTest() {
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }

    /// An object on the canvas with an image, and `T`.
    template <class T>
    Ref<T> OnImage() {
        // The image is added before `T`, so it is already on the object when `T` looks for it.
        const Ref<SceneObject> object = SceneObject::Create(TypeOf<T>().name, canvas.Get());
        object->AddComponent<RectLayout>();
        object->AddComponent<Image>();
        return object->AddComponent<T>();
    }

    /// 32 × 8: black on the left half, white on the right.
    static Ref<Sprite> Edge() {
        const Ref<Texture> texture = Texture::Create(32, 8);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 32; ++x) {
                texture->SetPixel(x, y, x < 16 ? Color::Black() : Color::White());
            }
        }
        texture->Apply();
        return Sprite::Create(texture);
    }

    // Null while the image shows nothing, or shows something that is not a Sprite.
    static Ref<Sprite> Shown(const Component& component) {
        return dynamic_cast<Sprite*>(component.GetComponent<Image>()->Sprite().Get());
    }

    Ref<SceneObject> canvas;
};

TEST_F(BlurTest, EachIterationSoftensTheEdgeFurther) {
    const Ref<SuperBlurImage> blur = OnImage<SuperBlurImage>();
    blur->myMat = SampleMaterial("superblur");
    blur->sprite = Edge();
    int last = 0;
    // The edge lies between columns 15 and 16. Column 12 is the fourth pixel into the black and
    // column 19 the fourth into the white, so a blur has to brighten the one and darken the other.
    // Setting `iterations` is enough to have the picture made anew in the next Step.
    for (int iterations : {1, 2, 3}) {
        blur->iterations = iterations;
        Step();
        const Ref<Sprite> shown = Shown(*blur);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->pivot, (Vector2{0, 0}));
        const int beside = TexturePixel(*shown->texture, 12, 4)[0];
        SCOPED_TRACE(iterations);
        EXPECT_GT(beside, last) << "more white reaches into the black";
        EXPECT_LT(TexturePixel(*shown->texture, 19, 4)[0], 255);
        EXPECT_LT(TexturePixel(*shown->texture, 0, 4)[0], beside) << "less far from the edge";
        last = beside;
    }
    // Each pass writes its own number to the material, so the value of the last pass stays behind.
    EXPECT_EQ(blur->myMat->properties.GetFloat("_Radius"), 3) << "1, 2, then 3 in the last run";
    EXPECT_TRUE(GlobalProperties::IsKeywordEnabled("GAMMA_CORRECTION"));

    // With no pass the result is a transparent picture, not the unblurred sprite.
    blur->iterations = 0;
    Step();
    EXPECT_EQ(TexturePixel(*Shown(*blur)->texture, 20, 4), (Pixel{0, 0, 0, 0})) << "none: empty";
}

TEST_F(BlurTest, TheBackgroundBlursOncePerChangeAndReleasesTheLastPicture) {
    const Ref<Camera> camera = MakeCamera({0, 0, 1, 1});
    // The tag marks this camera as the main one, whose view the background blur takes.
    camera->Owner().tag = "MainCamera";
    // Centred at x = -16 and 32 wide, it covers -32 to 0; the camera's blue background fills the
    // rest.
    Rectangle({1, 1, 0, 1}, {-16, 0}, 32, 48);  // yellow on the left half
    const Ref<SuperBlurBGImage> blur = OnImage<SuperBlurBGImage>();
    Step();
    EXPECT_FALSE(Shown(*blur)) << "no material yet";
    blur->myMat = SampleMaterial("superblur");
    Step();
    const Ref<Sprite> first = Shown(*blur);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->texture->Width(), width / 2);
    EXPECT_EQ(first->texture->Height(), height / 2);
    // Columns 2 and 29 of the half-size picture are far enough from the middle to keep their pure
    // colours after the blur.
    EXPECT_EQ(TexturePixel(*first->texture, 2, 12), (Pixel{255, 255, 0, 255}));
    EXPECT_EQ(TexturePixel(*first->texture, 29, 12), (Pixel{0, 0, 255, 255}));
    EXPECT_FALSE(camera->targetTexture) << "the camera has its own target back";
    // Counted with one picture shown. Every later render must give back as many textures as it
    // makes, or the comparison further down fails.
    const std::size_t live = Texture::LiveCount();

    Step(3);
    EXPECT_EQ(Shown(*blur), first) << "unchanged settings, no render";
    SetGlobal("blur", blur);
    // Two different values in turn, so each assignment is a real change and calls for a new
    // render.
    for (float interpolation : {2.0f, 1.0f}) {
        Lua("blur.interpolation = ...", interpolation);
        const Ref<Sprite> before = Shown(*blur);
        Step(2);
        EXPECT_NE(Shown(*blur), before) << interpolation;
        EXPECT_FALSE(before) << "the last picture is released";
    }
    // A render asked for directly, with no setting changed, must not leave the replaced picture
    // alive either.
    Lua("blur:RenderTar()");
    EXPECT_EQ(Texture::LiveCount(), live);

    const Ref<Texture> shown = Shown(*blur)->texture;
    // The sprite's texture belongs to the component, so destroying the object that carries it has
    // to free the texture as well.
    blur->Owner().Destroy();
    Step();
    EXPECT_FALSE(shown) << "released with the component";
}

TEST_F(BlurTest, TheSpriteRendererWaitsForNewSettingsAndSizesMustLeavePixels) {
    const Ref<SceneObject> object = SceneObject::Create("Blurred");
    const Ref<SpriteRenderer> renderer = object->AddComponent<SpriteRenderer>();
    const Ref<SuperBlurSpriteRenderer> blur = object->AddComponent<SuperBlurSpriteRenderer>();
    blur->myMat = SampleMaterial("superblur");
    blur->sprite = Edge();
    Step();
    const Ref<Sprite> first = renderer->sprite;
    ASSERT_TRUE(first);
    // The test never set `finalsize`; it was filled in from the sprite, which is 32 × 8.
    EXPECT_EQ(blur->finalsize, (Vector2{32, 8}));
    EXPECT_EQ(first->pivot, (Vector2{0.5f, 0.5f}));
    // The source is now plain white, so a new blur would show another sprite than `first`.
    blur->sprite = Sprite::Create(Solid(Color::White(), 4));
    Step();
    EXPECT_EQ(renderer->sprite, first) << "a new sprite alone keeps the old blur";

    blur->finalsize = {-4, 8};
    blur->iterations = 2;
    const Ref<SuperBlurImage> image = OnImage<SuperBlurImage>();
    image->myMat = blur->myMat;
    // `first` serves as the source here, so the image component has a valid sprite and material,
    // and its scale of 0 is the only thing wrong.
    image->sprite = first;
    image->sizeScale = 0;
    Step();
    EXPECT_EQ(TakeErrors("finalsize of -4 × 8 pixels"), 1);
    EXPECT_EQ(TakeErrors("sizeScale of 0 leaves 0 × 0 pixels"), 1);
    // Nothing has changed since the errors, so this frame must neither try again nor log again.
    // The old sprite stays on the renderer through the failed attempt.
    Step();
    EXPECT_EQ(renderer->sprite, first) << "logged once, not every frame";

    // Sizes from a scale saturate: too large is an error of its own, not a negative size.
    image->sizeScale = 1e30f;
    blur->finalsize = {1e30f, 8};
    image->iterations = blur->iterations = 3;
    Step();
    // The scale applies to both sides, so both stop at 2147483647, the largest 32-bit int.
    // `finalsize` is too large in width only, so the second error keeps the height of 8.
    EXPECT_EQ(TakeErrors("a render texture of 2147483647 × 2147483647 pixels"), 1);
    EXPECT_EQ(TakeErrors("a render texture of 2147483647 × 8 pixels"), 1);
}

TEST_F(BlurTest, AScreenshotShowsTheScreenThenCallsLuaAndFollowsAShrunkenScreen) {
    MakeCamera({1, 0, 0, 1});
    const Ref<SceneObject> object = SceneObject::Create("Shot", canvas.Get());
    object->AddComponent<RectLayout>();
    const Ref<Image> image = object->AddComponent<Image>();
    const Ref<GaussianScreenshot> shot =
        SceneObject::Create("Screenshot")->AddComponent<GaussianScreenshot>();
    shot->img = image;
    Step();
    // The component hides the image's object until there is a screenshot to show.
    EXPECT_FALSE(object->ActiveSelf());
    SetGlobal("shot", shot);
    Lua("called = 0; shot:startSetImage(function() called = called + 1 end)");
    EXPECT_EQ(Lua<int>("return called"), 0) << "at the end of the frame";
    // The capture waits for the end of the frame, when the screen has been drawn; only then is the
    // image shown and the function called.
    Step();
    EXPECT_EQ(Lua<int>("return called"), 1);
    EXPECT_TRUE(object->ActiveSelf());
    const Ref<Sprite> first = dynamic_cast<Sprite*>(image->Sprite().Get());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->rect, (Rect{0, 0, width, height}));
    EXPECT_EQ(TexturePixel(*first->texture, 5, 5), (Pixel{255, 0, 0, 255}));

    // The screen is now narrower than the first screenshot, so the second must take its size from
    // the screen at the time of the capture.
    Screen::SetSize(width / 2, height);
    // The function given with the first request is not used again: a request without one ends in
    // an error, though the picture is still replaced.
    Lua("shot:startSetImage()");
    Step();
    EXPECT_EQ(TakeErrors("no Lua function is set"), 1)
        << "no function: an error after the image is shown";
    const Ref<Sprite> second = dynamic_cast<Sprite*>(image->Sprite().Get());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->rect, (Rect{0, 0, width / 2, height})) << "only what is there";
    Step();
    EXPECT_FALSE(first) << "the last sprite is released";

    // This capture needs a shader that the test does not supply, and the lack is logged by the
    // shader's name.
    shot->startCaptureForBlur(nullptr);
    Step();
    EXPECT_EQ(TakeErrors("Unable to find required shader \"Hidden/SeparableGlassBlur\""), 1);

    // The image sits on another object, which stays. The count must still drop by exactly one, as
    // the shown texture belongs to the screenshot component.
    const std::size_t live = Texture::LiveCount();
    shot->Owner().Destroy();
    Step();
    EXPECT_FALSE(second) << "and the shown one goes with the component";
    EXPECT_EQ(Texture::LiveCount(), live - 1) << "and its texture";
}

TEST_F(BlurTest, AComponentDestroyedBeforeItsFrameOrRequestEndsCallsNothing) {
    MakeCamera({1, 0, 0, 1});
    // Each starts what calls Lua's `back` later, on the component `c`.
    const auto screenshot = [this] {
        const Ref<SceneObject> object = SceneObject::Create("Shot", canvas.Get());
        object->AddComponent<RectLayout>();
        const Ref<GaussianScreenshot> shot = object->AddComponent<GaussianScreenshot>();
        shot->img = object->AddComponent<Image>();
        return Ref<Component>(shot);
    };
    // Each row makes a component, names the Lua call that sends the request, and says how many
    // frames pass until the answer.
    const struct {
        const char* name;
        std::function<Ref<Component>()> make;
        const char* request;
        int frames;  ///< Before the call comes.
    } cases[] = {
        {"screenshot", screenshot, "c:startSetImage(back)", 1},
        {"memory cleared",
         [] {
             return Ref<Component>(
                 SceneObject::Create("Clearing")->AddComponent<ClearMemoryDelegate>());
         },
         "c:ClearMemoryCoroutine(back)", 3},
    };
    for (const auto& each : cases) {
        // Left alone, it calls back once; destroyed in the frame of its request, or its object
        // destroyed, it calls nothing.
        for (const int kill : {0, 1, 2}) {
            SCOPED_TRACE(std::string(each.name) + " " + std::to_string(kill));
            const Ref<Component> component = each.make();
            // Held on its own because a destroyed component can no longer lead to its owner, which
            // the clean-up at the end still needs.
            const Ref<SceneObject> object = &component->Owner();
            // Gives the component a frame to start before the request comes.
            Step();
            SetGlobal("c", component);
            Lua("called = 0; back = function() called = called + 1 end");
            Lua(each.request);
            if (kill == 1) component->Destroy();
            if (kill == 2) object->Destroy();
            // One frame more than needed, so that a second call, or a late one after the
            // destruction, would be counted too.
            Step(each.frames + 1);
            EXPECT_EQ(Lua<int>("return called"), kill == 0 ? 1 : 0);
            EXPECT_EQ(TakeErrors(""), 0);
            // False if the round itself destroyed the object; otherwise it is removed here, so
            // that the next round begins without it.
            if (object) object->Destroy();
            Step();
        }
    }
}

}  // namespace
}  // namespace Testing
