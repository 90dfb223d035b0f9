/*
 * Draws the UI to a small screen and reads pixels back to check order, masks, colours, textures
 * and immediate geometry. Other tests compare counters instead, to hold down draw calls, layouts
 * and mesh rebuilds. Each one builds its graphics, steps a frame so that they are laid out and
 * drawn, and only then reads the screen or the counters.
 */
#include "../toolkit_test.h"
#include "engine/device/screen.h"
#include "engine/render/capture.h"
#include "engine/render/draw.h"
#include "engine/render/types.h"
#include "engine/scene/frame.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/immediate.h"
#include "engine/toolkit/layout_queue.h"
#include "engine/toolkit/text.h"
#include "engine/toolkit/ui_drawing.h"

namespace {

using namespace Engine;
using Pixel = std::array<int, 4>;

// Also the row length that At uses to find a pixel, so the screen must be exactly this wide.
constexpr int side = 64;

/// A 64 × 64 screen that the UI draws on alone, with no camera.
class DrawingTest : public Testing::ToolkitTest {
protected:
    DrawingTest() : ToolkitTest(DeclareRenderTypes) {
        // The device's screen and the manual input each hold a size; both are set alike so that
        // one UI unit is one pixel.
        Screen::SetSize(side, side);
        Input().screenSize = {side, side};
    }

    /// A plain image with its lower left corner at (x, y) of the screen.
    Ref<Image> Box(float x, float y, float width, float height, Color color,
                   SceneObject* parent = nullptr) {
        Ref<Image> image = Add<Image>("box", parent);
        RectLayout& layout = image->Layout();
        layout.SetAnchorMin({0, 0});
        layout.SetAnchorMax({0, 0});
        layout.SetPivot({0, 0});
        layout.SetSizeDelta({width, height});
        layout.SetAnchoredPosition({x, y});
        image->SetColor(color);
        return image;
    }

    // Row 0 is the bottom of the screen, and both x and y must be below 64. Four bytes make a
    // pixel, so (8, 32) starts at (32 × 64 + 8) × 4 = 8224. The bytes are read as unsigned, since
    // a plain char may turn 255 into -1. Each call captures the whole screen again.
    static Pixel At(int x, int y) {
        const Bitmap screen = ScreenCapture::Read();
        const auto* pixel =
            reinterpret_cast<const unsigned char*>(screen.pixels.data()) + (y * side + x) * 4;
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }
};

TEST_F(DrawingTest, LaterCanvasesDrawOverEarlierOnesAndMasksClipTheirGraphics) {
    Box(0, 0, side, side, {1, 0, 0, 1});
    const Ref<SceneObject> top = SceneObject::Create("Top");
    top->AddComponent<Canvas>();
    RectLayout& masked = Rect("masked", top.Get());
    masked.SetAnchorMin({0, 0});
    masked.SetAnchorMax({0, 0});
    masked.SetPivot({0, 0});
    masked.SetSizeDelta({16, 16});
    masked.Owner().AddComponent<RectMask>();
    // Twice the mask's size, so (24, 8) lies in the box but outside the mask, and the red of the
    // first canvas must show there.
    Box(0, 0, 32, 32, {0, 0, 1, 1}, &masked.Owner());
    Step();
    EXPECT_EQ(At(8, 8), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(At(24, 8), (Pixel{255, 0, 0, 255})) << "outside the mask";
    EXPECT_EQ(At(48, 48), (Pixel{255, 0, 0, 255}));
}

TEST_F(DrawingTest, ColoursAreHeldToOneAndFadedByTheGroupsAbove) {
    // Red 2 is held to 1 and blue -1 to 0, while green 0.5 is 127.5 of 255 and reads as 128.
    Box(0, 0, 32, side, {2, 0.5f, -1, 1});
    const Ref<SceneObject> group = SceneObject::Create("group", &canvas->Owner());
    group->AddComponent<RectLayout>();
    group->AddComponent<CanvasGroup>()->alpha = 0.5f;
    // The alpha of 4 must be held to 1 before the group's 0.5 is applied. The other way round, 4 ×
    // 0.5 = 2 would be held to 1 and the green would not fade.
    Box(32, 0, 32, side, {0, 1, 0, 4}, group.Get());
    Step();
    EXPECT_EQ(At(8, 8), (Pixel{255, 128, 0, 255}));
    const Pixel faded = At(40, 8);
    EXPECT_NEAR(faded[1], 128, 2) << "half of the green over black";
    EXPECT_EQ(faded[0], 0);
}

TEST_F(DrawingTest, GraphicsThatShareATextureShareADrawCall) {
    const Ref<Pixels> picture = Make<Pixels>(2, 2, 4);
    // Ten images with one picture make one call, and the five texts after them, sharing their
    // glyph texture, make the second.
    for (int i = 0; i < 10; ++i) Box(float(i), 0, 4, 4, Color::White())->SetSprite(picture);
    for (int i = 0; i < 5; ++i) Add<Text>("label")->SetText("字");
    Step();
    EXPECT_EQ(UiDrawing::LastDrawCalls(), 2);
    // Drawing order must be kept, so the last picture can't join the first ten: picture, text,
    // plain colour and picture again make four calls.
    Box(0, 0, 4, 4, Color::White());
    Box(0, 0, 4, 4, Color::White())->SetSprite(picture);
    Step();
    EXPECT_EQ(UiDrawing::LastDrawCalls(), 4) << "plain colour, then the picture again";
}

TEST_F(DrawingTest, ATextureShowsWholeAsTheSpriteOfAnImage) {
    const Ref<Texture> picture = Texture::Create(2, 1);
    picture->SetPixel(0, 0, {1, 0, 0, 1});
    picture->SetPixel(1, 0, {0, 0, 1, 1});
    // Without blending between the two pixels each fills a flat half of the screen, 32 wide, so x
    // 8 and x 56 read pure colours.
    picture->filterMode = FilterMode::Point;
    picture->Apply();
    Box(0, 0, side, side, Color::White())->SetSprite(picture);
    Step();
    EXPECT_EQ(At(8, 32), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(56, 32), (Pixel{0, 0, 255, 255}));
}

TEST_F(DrawingTest, PixelsReachTheScreenAgainWhenTheirRevisionChanges) {
    const Ref<Pixels> picture = Make<Pixels>(1, 1, 4);
    picture->SetPixel(0, 0, {1, 0, 0, 1});
    const Ref<RawImage> image = Add<RawImage>("raw");
    image->texture = picture;
    image->Layout().SetSizeDelta({side, side});
    Step();
    EXPECT_EQ(At(32, 32), (Pixel{255, 0, 0, 255}));
    // Changes the pixels in memory only; the copy being drawn stays as it was until Touch marks a
    // new revision.
    picture->SetPixel(0, 0, {0, 1, 0, 1});
    Step();
    EXPECT_EQ(At(32, 32), (Pixel{255, 0, 0, 255})) << "not yet touched";
    picture->Touch();
    Step();
    EXPECT_EQ(At(32, 32), (Pixel{0, 255, 0, 255}));
}

TEST_F(DrawingTest, ImmediateGeometryDrawsOverTheCanvases) {
    Box(0, 0, side, side, {0, 0, 1, 1});
    Immediate::CurrentStyle().button = {1, 1, 0, 1};
    // What a frame's calls make is drawn in that frame.
    Frame::On(Frame::Phase::Update).Add([] { Immediate::Button({0, 0, 32, 32}, ""); });
    Step();
    EXPECT_EQ(At(8, 8), (Pixel{255, 255, 0, 255}));
    EXPECT_EQ(At(48, 48), (Pixel{0, 0, 255, 255}));
}

TEST_F(DrawingTest, AFrameInWhichNothingChangesRebuildsNothing) {
    for (int i = 0; i < 20; ++i) Box(float(i), 0, 4, 4, {1, 1, 1, 1});
    Add<Text>("label")->SetText("没有变化");
    // Lets the first layout and the first meshes be made, so that the counts taken next are
    // settled.
    Step(2);
    const std::uint64_t layouts = Ui::LayoutCount(), meshes = Ui::MeshCount();
    const std::uint64_t calls = Graphics::DrawCalls();
    Step(3);
    EXPECT_EQ(Ui::LayoutCount(), layouts);
    EXPECT_EQ(Ui::MeshCount(), meshes);
    // DrawCalls is a running total, so the difference is three frames' worth. It shows that the
    // unchanged UI is still drawn, from the meshes it already has.
    EXPECT_EQ(Graphics::DrawCalls() - calls, 3u * UiDrawing::LastDrawCalls()) << "still drawn";
}

}  // namespace
