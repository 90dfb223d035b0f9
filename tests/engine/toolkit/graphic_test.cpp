/*
 * Checks the meshes that graphics build, the colours they are drawn with, and where they can be
 * hit. The fixture puts one image of 100 × 100 in the middle of the canvas, which is 910 to 1010
 * by 490 to 590 on the screen and -50 to 50 in the image's own space. Tests change its fields,
 * call SetMeshDirty() where a plain field affects the mesh, and run Step() to have the mesh
 * rebuilt before reading it.
 */
#include "engine/toolkit/event_system.h"
#include "engine/toolkit/image.h"
#include "toolkit_test.h"

namespace {

using namespace Engine;
using Fill = Image::FillMethod;

/// A sprite as the asset layer would make one: a part of a texture, with borders.
struct TestSprite final : Asset {
    SpriteFrame frame;
};

// Lets Sprites read a TestSprite. An object of another type, such as the Pixels used below, gives
// nullopt instead of a frame.
std::optional<SpriteFrame> ReadTestSprite(const Object& object) {
    const auto* sprite = dynamic_cast<const TestSprite*>(&object);
    return sprite ? std::optional(sprite->frame) : std::nullopt;
}

std::vector<Vector3> Positions(const Graphic& graphic) {
    std::vector<Vector3> positions;
    for (const UiVertex& vertex : graphic.Mesh().vertices) positions.push_back(vertex.position);
    return positions;
}

class GraphicTest : public Testing::ToolkitTest {
protected:
    GraphicTest() { Sprites::SetReader(ReadTestSprite); }

    static Ref<TestSprite> Bordered(float border) {
        Ref<TestSprite> sprite = Make<TestSprite>();
        // The sprite fills its 64 × 64 texture, so a border of 8 ends at 8 / 64 = 0.125 in texture
        // coordinates.
        sprite->frame = {nullptr, {64, 64}, {0, 0, 64, 64}, {border, border, border, border}, {}};
        return sprite;
    }

    // Made before the constructor's body sets the reader, so sprites are given to it later, in the
    // tests.
    Ref<Image> image = Add<Image>("image");
};

TEST_F(GraphicTest, SimpleImagesCoverTheRectOrKeepTheSpritesAspect) {
    Ref<TestSprite> sprite = Make<TestSprite>();
    // The part starts at x = 64 of 128 and is 64 × 32, so u runs from 0.5 to 1 and v from 0 to 32
    // / 64 = 0.5.
    sprite->frame = {nullptr, {128, 64}, {64, 0, 64, 32}, {}, {}};
    image->SetSprite(sprite);
    Step();
    using testing::ElementsAre;
    // A quad's corners go lower left, upper left, upper right, lower right; the indices 0 and 2
    // used below are opposite corners.
    EXPECT_THAT(Positions(*image), ElementsAre(Vector3{-50, -50, 0}, Vector3{-50, 50, 0},
                                               Vector3{50, 50, 0}, Vector3{50, -50, 0}));
    EXPECT_EQ(image->Mesh().vertices[0].uv, (Vector2{0.5f, 0}));
    EXPECT_EQ(image->Mesh().vertices[2].uv, (Vector2{1, 0.5f}));
    image->preserveAspect = true;
    image->SetMeshDirty();
    Step();
    // The part is twice as wide as high, so in a square of 100 it becomes 100 × 50, centred: y
    // from -25 to 25.
    EXPECT_EQ(image->Mesh().vertices[0].position, (Vector3{-50, -25, 0}));
    EXPECT_EQ(image->Mesh().vertices[2].position, (Vector3{50, 25, 0}));
}

TEST_F(GraphicTest, SlicedImagesKeepTheirBordersAndShrinkThemToFit) {
    struct Case {
        Vector2 size;
        bool center;
        std::size_t quads;
        float secondColumn;
    };
    image->SetSprite(Bordered(8));
    image->type = Image::ImageType::Sliced;
    // At 100 wide the first column ends at -50 + 8 = -42, and leaving out the centre drops one of
    // nine quads. At 10 wide the two borders need 16, so each shrinks to 5: they meet at x = 0,
    // the middle column vanishes and six quads remain. The texture coordinates do not shrink with
    // them.
    for (const Case& c : {Case{{100, 100}, true, 9, -42}, Case{{100, 100}, false, 8, -42},
                          Case{{10, 100}, true, 6, 0}}) {
        image->Layout().SetSizeDelta(c.size);
        image->fillCenter = c.center;
        image->SetMeshDirty();
        Step();
        EXPECT_EQ(image->Mesh().vertices.size(), c.quads * 4) << c.size.x << " wide";
        EXPECT_EQ(image->Mesh().vertices[2].position.x, c.secondColumn);
        EXPECT_EQ(image->Mesh().vertices[2].uv, (Vector2{0.125f, 0.125f}));
    }
}

TEST_F(GraphicTest, FilledImagesCoverTheirShareAlongALineOrRoundACentre) {
    struct Case {
        Fill method;
        int origin;
        float amount;
        bool clockwise;
        std::vector<Vector3> positions;
    };
    // Horizontal from origin 1 fills from the right, so a quarter is x from 25 to 50. Radial
    // shapes are triangles round a pivot: the image's middle for 360, its lower left corner for 90
    // and the middle of its lower edge for 180. The first radial case sweeps clockwise from the
    // bottom to the left edge, and the corner between them splits it into two triangles. An amount
    // of 0 must give no vertices at all.
    const std::vector<Case> cases{
        {Fill::Horizontal, 1, 0.25f, true, {{25, -50, 0}, {25, 50, 0}, {50, 50, 0}, {50, -50, 0}}},
        {Fill::Vertical, 0, 0.5f, true, {{-50, -50, 0}, {-50, 0, 0}, {50, 0, 0}, {50, -50, 0}}},
        {Fill::Radial360,
         0,
         0.25f,
         true,
         {{0, 0, 0}, {0, -50, 0}, {-50, -50, 0}, {0, 0, 0}, {-50, -50, 0}, {-50, 0, 0}}},
        {Fill::Radial90, 0, 0.5f, true, {{-50, -50, 0}, {-50, 50, 0}, {50, 50, 0}}},
        {Fill::Radial180,
         0,
         0.5f,
         false,
         {{0, -50, 0}, {50, -50, 0}, {50, 50, 0}, {0, -50, 0}, {50, 50, 0}, {0, 50, 0}}},
        {Fill::Radial360, 0, 0, true, {}},
    };
    image->type = Image::ImageType::Filled;
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillAmount = c.amount;
        image->fillClockwise = c.clockwise;
        image->SetMeshDirty();
        Step();
        EXPECT_EQ(Positions(*image), c.positions) << int(c.method) << " at " << c.amount;
    }
}

TEST_F(GraphicTest, AlphaBelowTheThresholdLetsHitsThrough) {
    const Ref<Pixels> pixels = Make<Pixels>(4, 4, 4);
    for (int y = 0; y < 4; ++y) {
        // Just the left two columns are made opaque. On the screen, 935 falls in column 1 and 985
        // in column 3, which stays below the threshold of 0.5.
        for (int x = 0; x < 2; ++x) pixels->SetPixel(x, y, Color::White());
    }
    image->SetSprite(pixels);
    Step();
    EXPECT_EQ(EventSystem::Pick({935, 540}), &image->Owner());
    EXPECT_EQ(EventSystem::Pick({985, 540}), &image->Owner());
    image->alphaHitTestMinimumThreshold = 0.5f;
    EXPECT_EQ(EventSystem::Pick({935, 540}), &image->Owner());
    EXPECT_EQ(EventSystem::Pick({985, 540}), nullptr);
}

TEST_F(GraphicTest, ColoursAreKeptAsGivenAndDrawnWithinRangeAndGroupAlpha) {
    image->SetColor({0, 234, 255, 1});
    Step();
    EXPECT_EQ(image->Mesh().vertices[0].color, (Color{0, 234, 255, 1}));
    // The mesh keeps channels far above 1; they are cut to the range of 0 to 1 when the drawn
    // colour is worked out.
    EXPECT_EQ(image->DrawnColor(image->Mesh().vertices[0].color), (Color{0, 1, 1, 1}));

    SceneObject& inner = *SceneObject::Create("inner", &canvas->Owner());
    image->Owner().SetParent(&inner);
    canvas->Owner().AddComponent<CanvasGroup>()->alpha = 0.5f;
    const Ref<CanvasGroup> group = inner.AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    // The alphas of nested groups multiply: 0.5 × 0.5. No step runs between these checks, so a
    // change to a group must count at once.
    EXPECT_EQ(image->DrawnColor(Color::White()).a, 0.25f);
    group->ignoreParentGroups = true;
    EXPECT_EQ(image->DrawnColor(Color::White()).a, 0.5f);
    group->blocksRaycasts = false;
    EXPECT_EQ(EventSystem::Pick({960, 540}), nullptr);
}

TEST_F(GraphicTest, ARectMaskClipsWhatLiesBelowIt) {
    Box(*image).Owner().AddComponent<RectMask>();
    const Ref<Image> wide = Add<Image>("wide", &image->Owner());
    wide->Layout().SetSizeDelta({300, 100});
    // The child spans 810 to 1110 but is clipped to the mask's 910 to 1010. At 1080 it would be
    // under the pointer without the mask, so hits have to respect the clipping too.
    EXPECT_EQ(wide->ClipRect(), (Engine::Rect{910, 490, 100, 100}));
    EXPECT_EQ(EventSystem::Pick({1000, 540}), &wide->Owner());
    EXPECT_EQ(EventSystem::Pick({1080, 540}), nullptr);
}

TEST_F(GraphicTest, TheCanvasListsItsGraphicsInTheOrderTheyAreDrawn) {
    Add<Image>("child", &image->Owner());
    Add<Image>("hidden")->Owner().SetActive(false);
    Add<Image>("last");
    std::string order;
    canvas->ForEachGraphic([&](Graphic& graphic) { order += graphic.Owner().name + " "; });
    // A parent comes before its children and they come before its next sibling; inactive objects
    // are left out.
    EXPECT_EQ(order, "image child last ");
}

TEST_F(GraphicTest, AGraphicsOwnMeshMustHoldTogether) {
    const Ref<MeshGraphic> shape = Add<MeshGraphic>("shape");
    const UiVertex corner{};
    EXPECT_THAT(Testing::FailureOf([&] {
                    // Three vertices allow the indices 0 to 2, so 3 must be refused when the mesh
                    // is set, not later when it is drawn.
                    shape->SetMesh({corner, corner, corner}, {0, 1, 3});
                }),
                testing::HasSubstr("past the last vertex"));
    shape->SetMesh({corner, corner, corner}, {0, 1, 2});
    Step();
    EXPECT_EQ(shape->Mesh().indices.size(), 3u);
}

}  // namespace
