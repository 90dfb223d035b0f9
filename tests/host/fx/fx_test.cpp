/*
 * Checks how layout components react when the screen changes shape: backgrounds, root panels,
 * offset widgets, the canvas scaler and aspect-fitted art. Each test hangs its objects under one
 * canvas, sets a screen size, lets frames run and compares the resulting anchors, sizes and
 * positions. The components react during a frame, so a new size shows in the layout only after a
 * step, unless a test calls the reaction itself.
 */
#include "engine/device/screen.h"
#include "engine/motion/types.h"
#include "engine/render/types.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/fitters.h"
#include "engine/toolkit/types.h"
#include "host/fx/resolution_bg_fix.h"
#include "host/fx/resolution_panels.h"
#include "host/types.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using namespace Corvane;

class FxTest : public Testing::EngineTest {
protected:
    FxTest()
        : EngineTest(
              {DeclareMotionTypes, DeclareRenderTypes, DeclareToolkitTypes, DeclareHostTypes}) {
        // The starting size is 16:9, a shape at which the wide-screen fixes leave the layout
        // alone, so that a test has to resize to trigger them.
        Screen::SetSize(1920, 1080);
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }

    /// A background stretched over its parent, as scenes lay them out.
    RectLayout& Stretched(const char* name) {
        const Ref<SceneObject> object = SceneObject::Create(name, canvas.Get());
        RectLayout& layout = *object->AddComponent<RectLayout>();
        layout.SetAnchorMin({0, 0});
        layout.SetAnchorMax({1, 1});
        // With the anchors on the parent's corners, the size delta is the difference from the
        // parent's size, so zero fills it exactly. The tests compare a reverted layout with these
        // same values.
        layout.SetSizeDelta({0, 0});
        return layout;
    }

    // Sets the size and runs one frame, in which the components can notice it. Tests that must see
    // the state before that frame call Screen::SetSize directly.
    static void Resize(int width, int height) {
        Screen::SetSize(width, height);
        Step();
    }

    Ref<SceneObject> canvas;
};

TEST_F(FxTest, WideScreensWidenBackgroundsAndPinRootPanels) {
    RectLayout& background = Stretched("background");
    background.Owner().AddComponent<ResolutionBGFix>();
    RectLayout& panel = Stretched("panel");
    panel.Owner().AddComponent<ResolutionRootPanel>();
    struct Case {
        int width;
        float backgroundWidth;  ///< 0 for the reverted layout.
    };
    // Wide and reverted sizes alternate, so each revert starts from a widened layout. The width of
    // 2106 at a height of 1080, a ratio of 1.95, still counts as not wide, while 2160 does. On
    // wide screens the panel is pinned to that same 2106.
    for (Case c : {Case{2400, 2400}, {2106, 0}, {2160, 2159.99976f}, {1920, 0}}) {
        Resize(c.width, 1080);
        SCOPED_TRACE(c.width);
        if (c.backgroundWidth == 0) {
            EXPECT_EQ(background.AnchorMax(), (Vector2{1, 1}));
            EXPECT_EQ(background.SizeDelta(), (Vector2{0, 0}));
            EXPECT_EQ(panel.AnchorMin(), (Vector2{0, 0}));
            EXPECT_EQ(panel.SizeDelta(), (Vector2{0, 0}));
            continue;
        }
        EXPECT_EQ(background.AnchorMin(), (Vector2{0.5f, 0.5f}));
        EXPECT_EQ(background.AnchorMax(), (Vector2{0.5f, 0.5f}));
        EXPECT_FLOAT_EQ(background.SizeDelta().x, c.backgroundWidth);
        EXPECT_EQ(background.SizeDelta().y, 1080);
        EXPECT_EQ(panel.SizeDelta(), (Vector2{2106, 1080}));
    }
    // The last case left the screen at 1920, so this widens the background afresh. The comparison
    // is exact on purpose: floats near 2160 are about 0.000244 apart, so the expected value is the
    // one just below 2160, and EXPECT_FLOAT_EQ, which accepts four such steps, would also accept
    // 2160 itself.
    const Vector2 at2160 = (Resize(2160, 1080), background.SizeDelta());
    EXPECT_EQ(at2160.x, 2159.99976f) << "worked in single precision";
}

TEST_F(FxTest, AnAspectFitterIsSwitchedOffWhileWideAndGivenBackItsSetting) {
    using Mode = AspectRatioFitter::Mode;
    for (const Mode mode : {Mode::None, Mode::FitInParent, Mode::EnvelopeParent,
                            Mode::WidthControlsHeight, Mode::HeightControlsWidth}) {
        // Starting wide covers a fix that meets a wide screen when it is added, with no later
        // change of size to react to; starting at 1920 covers the change itself.
        for (const bool wideFirst : {false, true}) {
            SCOPED_TRACE(std::to_string(int(mode)) + (wideFirst ? ", wide from the start" : ""));
            Resize(wideFirst ? 2400 : 1920, 1080);
            RectLayout& background = Stretched("background");
            // Its layout is asked for before the fix switches it off: it must not run.
            const Ref<AspectRatioFitter> fitter =
                background.Owner().AddComponent<AspectRatioFitter>();
            fitter->aspectMode = mode;
            fitter->aspectRatio = 16.0f / 9;
            background.Owner().AddComponent<ResolutionBGFix>();
            Resize(2400, 1080);
            Step();
            EXPECT_FALSE(fitter->Enabled());
            EXPECT_EQ(background.AnchorMin(), (Vector2{0.5f, 0.5f}));
            EXPECT_EQ(background.AnchorMax(), (Vector2{0.5f, 0.5f}));
            EXPECT_FLOAT_EQ(background.SizeDelta().x, 2400);
            // The height keeps the fitter's ratio although the fitter is off: 2400 / (16 / 9) =
            // 1350, which is more than the screen's 1080.
            EXPECT_FLOAT_EQ(background.SizeDelta().y, 1350);
            Resize(1920, 1080);
            EXPECT_TRUE(fitter->Enabled());
            // Each round builds its own background, so the old one goes first and cannot take part
            // in the next round's resizes.
            background.Owner().Destroy();
            Step();
        }
    }
}

TEST_F(FxTest, RotatingReactsOnceEachWayAndKeepsTheShiftedPositions) {
    RectLayout& shifted = Stretched("shifted");
    shifted.Owner().AddComponent<ResolutionBGWithOffsetFix>()->offset = {40, 20};
    RectLayout& widget = *SceneObject::Create("widget", canvas.Get())->AddComponent<RectLayout>();
    widget.SetSizeDelta({200, 100});
    const Ref<ResolutionBGWithWigdetFix> fix =
        widget.Owner().AddComponent<ResolutionBGWithWigdetFix>();
    fix->side = ResolutionBGWithWigdetFix::SideEnum::Left;
    fix->offset = {10, 5};
    Step();
    // Counted after the first step, so that the reactions on waking stay out of the total checked
    // at the end.
    const int before = Logged("ResolutionBGWithWigdetFix UpdateScreenMatch");
    for (int turn = 0; turn < 2; ++turn) {
        Resize(2400, 1080);
        // These extra frames keep the size unchanged; a component that reacted in every frame
        // would push the logged count above the expected 4, which is two turns of two resizes.
        Step(2);
        // The offset of {40, 20} is added to the screen's size, giving 2440 × 1100, and the
        // position moves by minus half of it, to {-20, -10}.
        EXPECT_FLOAT_EQ(shifted.SizeDelta().x, 2440);
        EXPECT_FLOAT_EQ(shifted.SizeDelta().y, 1100);
        EXPECT_EQ(shifted.LocalPosition(), (Vector3{-20, -10, 0}));
        // Half the widget's width, less half the screen's, less the offset: 100 - 1200 - 10 =
        // -1110. Its left edge is then at -1210, ten units beyond the screen's left edge at -1200.
        EXPECT_FLOAT_EQ(widget.LocalPosition().x, 100 - 1200 - 10);
        EXPECT_EQ(widget.LocalPosition().y, -5);
        EXPECT_EQ(widget.SizeDelta(), (Vector2{200, 100}));
        Resize(1920, 1080);
        Step(2);
        EXPECT_EQ(shifted.SizeDelta(), (Vector2{0, 0}));
        EXPECT_EQ(shifted.LocalPosition(), (Vector3{-20, -10, 0})) << "not put back";
        // Still the position worked out for 2400; returning to 1920 does not compute it again.
        EXPECT_FLOAT_EQ(widget.LocalPosition().x, -1110);
    }
    EXPECT_EQ(Logged("ResolutionBGWithWigdetFix UpdateScreenMatch") - before, 4);
}

TEST_F(FxTest, NarrowScreensMatchTheCanvasOnItsWidth) {
    const Ref<CanvasScaler> scaler = canvas->AddComponent<CanvasScaler>();
    // Values unlike the fix's own 1920 × 1080 and match of 0, so the test can tell a scaler that
    // was given back its settings from one that is still switched.
    scaler->referenceResolution = {2000, 1000};
    scaler->matchWidthOrHeight = 1;
    canvas->AddComponent<ResolutionCanvasFix>();
    // The limit lies just under 16:9, which is 1.7778: 1918 / 1080 = 1.7759 is left alone, while
    // 1917 / 1080 = 1.7750 is switched. Going from 1917 to 1920 also checks that a switched scaler
    // is restored.
    for (auto [width, switched] : {std::pair{1440, true},
                                   {1917, true},
                                   {1920, false},
                                   {1918, false},
                                   {1000, true},
                                   {2400, false}}) {
        Resize(width, 1080);
        EXPECT_EQ(scaler->referenceResolution,
                  (switched ? Vector2{1920, 1080} : Vector2{2000, 1000}))
            << width;
        EXPECT_EQ(scaler->matchWidthOrHeight, switched ? 0 : 1) << width;
    }
}

TEST_F(FxTest, AFailedReactionIsPassedOnOnceAndNotRepeatedForTheSameSize) {
    canvas->AddComponent<ResolutionCanvasFix>();
    SetGlobal("canvas", canvas);
    canvas->FindComponent<CanvasScaler>()->DestroyImmediate();
    // No step follows the resize, so the call from Lua is the first reaction to the new size and
    // its failure reaches the caller. The steps after it would raise the count if the component
    // tried the same size again.
    Screen::SetSize(1440, 1080);
    EXPECT_THAT(LuaFailure("canvas:GetComponent(ResolutionCanvasFix):UpdateScreenMatch()"),
                testing::HasSubstr("canvas scaler"));
    Step(3);
    EXPECT_EQ(Logged("ResolutionCanvasFix UpdateScreenMatch"), 2) << "on waking, and from Lua";
    // Asking for the base type from Lua must find the derived component, as the same object.
    EXPECT_TRUE(
        Lua<bool>("return canvas:GetComponent(ResolutionChangeMonoBehaviour) == "
                  "canvas:GetComponent(ResolutionCanvasFix)"));
}

TEST_F(FxTest, AdaptiveResolutionFitsOnceToScreensThatAreMuchWider) {
    struct Case {
        int width, height;
        AspectRatioFitter::Mode mode;
        float headSpacing;
    };
    using Mode = AspectRatioFitter::Mode;
    // Against the art's 16:9, the first screen is wider (2.22) and the second narrower (1.33), so
    // the two cases take different modes. In the first, the head spacing grows by 1.25 like the
    // width, from 1920 to 2400, hence 40 to 50.
    for (Case c : {Case{2400, 1080, Mode::WidthControlsHeight, 50},
                   {1920, 1440, Mode::EnvelopeParent, 40}}) {
        SCOPED_TRACE(c.width);
        // Set before the art exists, so the component meets this size when it first runs and not
        // as a later change.
        Screen::SetSize(c.width, c.height);
        RectLayout& layout = *SceneObject::Create("art", canvas.Get())->AddComponent<RectLayout>();
        layout.SetSizeDelta({1920, 1080});
        layout.SetAnchoredPosition({7, 10});
        const Ref<AspectRatioFitter> fitter = layout.Owner().AddComponent<AspectRatioFitter>();
        fitter->aspectRatio = 16.0f / 9.0f;
        const Ref<AdaptiveResolution> adaptive = layout.Owner().AddComponent<AdaptiveResolution>();
        adaptive->headSpacing = 40;
        Step(2);
        EXPECT_EQ(fitter->aspectMode, c.mode);
        EXPECT_FLOAT_EQ(adaptive->headSpacing, c.headSpacing);
        // Enveloping the parent is the fitter's own work; the component leaves the rest.
        if (c.mode == Mode::EnvelopeParent) continue;
        EXPECT_EQ(layout.SizeDelta().x, 2400);
        // 2400 wide at 16:9 is 1350 high: 270 over, so the art moves down by half of it, less
        // the head spacing's growth.
        EXPECT_FLOAT_EQ(layout.GetRect().height, 1350);
        EXPECT_FLOAT_EQ(layout.AnchoredPosition().y, 10 + 50 - 135);
        EXPECT_EQ(layout.AnchoredPosition().x, 7);
    }
}

}  // namespace
