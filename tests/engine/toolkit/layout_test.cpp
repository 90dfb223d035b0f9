/*
 * Checks where rectangles end up, from plain anchors to layout groups, fitters and the canvas
 * scaler, and how little work a frame does when nothing has changed. Tests change fields, call
 * SetDirty() to queue the component where the change does not do so itself, and run Step() to have
 * the layout done. Most expected numbers assume a canvas of 1920 × 1080 and coordinates centred on
 * the parent, with y pointing up. Ui::LayoutCount() and Ui::MeshCount() show whether work was done
 * at all.
 */
#include "engine/toolkit/fitters.h"
#include "engine/toolkit/grid_layout_group.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/text.h"
#include "toolkit_test.h"

namespace {

using namespace Engine;

/// The rectangle in its parent's space.
Rect InParent(const RectLayout& layout) {
    const Vector3 at = layout.LocalPosition();
    const Rect rect = layout.GetRect();
    // The local position is where the pivot lies and the rectangle is measured from the pivot, so
    // their sum is the lower left corner. Scale and rotation are not applied.
    return {at.x + rect.x, at.y + rect.y, rect.width, rect.height};
}

class LayoutTest : public Testing::ToolkitTest {
protected:
    /// A group of 400 × `height` in the middle of the canvas with `count` empty children.
    template <class Group>
    Ref<Group> MakeGroup(int count, float height = 100) {
        const Ref<Group> group = Add<Group>("group");
        Box(*group).SetSizeDelta({400, height});
        // Inside the fixture and its tests, `Rect` is the helper that creates a rectangle, which
        // is why the type is written Engine::Rect there. The pointers do not own the children, and
        // the list keeps growing until it is cleared.
        for (int i = 0; i < count; ++i) children.push_back(&Rect("child", &group->Owner()));
        return group;
    }

    std::vector<RectLayout*> children;
};

TEST_F(LayoutTest, PlacesRectanglesByAnchorsPivotAndSize) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, position;
        Vector3 lowLeft, topRight;
    };
    // In the second case the size is the canvas less 20 × 40, so 1900 × 1040. The pivot is the
    // upper left corner, which lands at (0 + 5, 1080 + 7); the lower edge is then 1087 - 1040 =
    // 47. In the third, the pivot lands at (1920 - 10, 0 + 10) and the rectangle reaches 200 to
    // the left and 50 up.
    for (const Case& c : {
             Case{{0.5f, 0.5f},
                  {0.5f, 0.5f},
                  {0.5f, 0.5f},
                  {100, 100},
                  {},
                  {910, 490, 0},
                  {1010, 590, 0}},
             Case{{0, 0}, {1, 1}, {0, 1}, {-20, -40}, {5, 7}, {5, 47, 0}, {1905, 1087, 0}},
             Case{{1, 0}, {1, 0}, {1, 0}, {200, 50}, {-10, 10}, {1710, 10, 0}, {1910, 60, 0}},
         }) {
        RectLayout& layout = Rect("rect");
        layout.SetAnchorMin(c.anchorMin);
        layout.SetAnchorMax(c.anchorMax);
        layout.SetPivot(c.pivot);
        layout.SetSizeDelta(c.sizeDelta);
        layout.SetAnchoredPosition(c.position);
        EXPECT_EQ(layout.WorldCorners()[0], c.lowLeft);
        EXPECT_EQ(layout.WorldCorners()[2], c.topRight);
        EXPECT_EQ(layout.AnchoredPosition(), c.position) << "the settings stay as they were given";
    }
}

TEST_F(LayoutTest, AStretchedChildFollowsItsParent) {
    RectLayout& parent = Rect("parent");
    RectLayout& child = Rect("child", &parent.Owner());
    child.SetAnchorMin({0, 0});
    child.SetAnchorMax({1, 1});
    child.SetSizeDelta({-10, -10});
    parent.SetSizeDelta({300, 200});
    // With stretched anchors the size delta is added to the parent's size: 300 - 10 by 200 - 10,
    // centred.
    EXPECT_EQ(child.GetRect(), (Engine::Rect{-145, -95, 290, 190}));
    child.SetLocalPosition({20, 30, 4});
    EXPECT_EQ(child.AnchoredPosition(), (Vector2{20, 30}));
    // The anchors' middle is the parent's centre whatever its size, so the local position stays
    // the same while the child's size changes. The z of 4 has no part in the anchoring and must
    // survive as well.
    parent.SetSizeDelta({100, 100});
    EXPECT_EQ(child.LocalPosition(), (Vector3{20, 30, 4})) << "the anchored position holds";
}

TEST_F(LayoutTest, HitsAndLocalPointsWorkOnAnObjectFlattenedAlongZ) {
    RectLayout& layout = Rect("pressed");
    layout.SetSizeDelta({200, 100});
    layout.SetLocalScale({0.5f, 0.5f, 0});
    // The point is (25, 5) from the centre and the scale is a half, so it is (50, 10) in local
    // units. The z scale of 0 rules out inverting the whole matrix.
    EXPECT_EQ(layout.ScreenToLocal({985, 545}), (Vector2{50, 10}));
    // The half width of 100 shrinks to 50 on the screen, so 49 is inside and 51 outside.
    EXPECT_TRUE(layout.ContainsScreenPoint({960 + 49, 540}));
    EXPECT_FALSE(layout.ContainsScreenPoint({960 + 51, 540}));
    // Without any width on the screen there is no single local point to give, so the result is
    // empty rather than a division by zero.
    layout.SetLocalScale({0, 1, 1});
    EXPECT_FALSE(layout.ScreenToLocal({960, 540})) << "seen edge on, nothing is hit";
}

TEST_F(LayoutTest, TheScalerSizesTheCanvasToTheScreen) {
    using Mode = CanvasScaler::Mode;
    struct Case {
        Vector2 screen;
        Mode mode;
        float match, constant;
        float scale;
        Vector2 size;
    };
    const Ref<CanvasScaler> scaler = canvas->Owner().AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1280, 720};
    // A match of 0 goes by the width, 2560 / 1280 = 2, and a match of 1 by the height, 1080 / 720
    // = 1.5; the canvas size is the screen divided by the scale. A screen of no size and a
    // constant factor of 0 both fall back to a scale of 1, so nothing is divided by zero.
    for (const Case& c : {
             Case{{1920, 1080}, Mode::ConstantPixelSize, 0, 2, 2, {960, 540}},
             Case{{2560, 1440}, Mode::ScaleWithScreenSize, 0, 1, 2, {1280, 720}},
             Case{{2560, 1080}, Mode::ScaleWithScreenSize, 1, 1, 1.5f, {2560 / 1.5f, 720}},
             Case{{0, 0}, Mode::ScaleWithScreenSize, 0, 1, 1, {0, 0}},
             Case{{800, 600}, Mode::ConstantPixelSize, 0, 0, 1, {800, 600}},
         }) {
        Input().screenSize = c.screen;
        scaler->uiScaleMode = c.mode;
        scaler->matchWidthOrHeight = c.match;
        scaler->scaleFactor = c.constant;
        Step();
        EXPECT_EQ(canvas->ScaleFactor(), c.scale) << c.screen.x << " × " << c.screen.y;
        const auto& layout = static_cast<const RectLayout&>(canvas->GetTransform());
        EXPECT_EQ(layout.Size(), c.size);
        EXPECT_EQ(layout.WorldCorners()[0], (Vector3{})) << "the canvas starts at the corner";
    }
}

TEST_F(LayoutTest, ARowSharesItsRoomByMinimumPreferredAndFlexibleSizes) {
    const Ref<HorizontalLayoutGroup> row = MakeGroup<HorizontalLayoutGroup>(3);
    row->padding = {10, 10, 5, 5};
    row->spacing = 10;
    row->SetDirty();
    Step();
    // Of 400, padding takes 20 and two gaps take 20, which leaves 360, or 120 for each child. The
    // third starts at -190 + 2 × 130 = 70.
    EXPECT_EQ(InParent(*children[0]), (Engine::Rect{-190, -45, 120, 90}));
    EXPECT_EQ(InParent(*children[2]), (Engine::Rect{70, -45, 120, 90}));

    row->childControlWidth = row->childControlHeight = false;
    for (RectLayout* child : children) child->SetSizeDelta({100, 100});
    row->SetDirty();
    Step();
    // The children need 300 and the 60 left over widen each cell to 120, so the second cell still
    // starts at -60. The child hangs from the padded top at 45, and its height of 100 takes it
    // down to -55, past the group's lower edge at -50.
    EXPECT_EQ(InParent(*children[1]), (Engine::Rect{-60, -55, 100, 100}))
        << "children that it does not size keep theirs, in cells that expand";

    Ref<Pixels> sprite = Make<Pixels>(30, 20, 4);
    for (RectLayout* child : children) child->Owner().AddComponent<Image>()->SetSprite(sprite);
    row->padding = {};
    row->childControlWidth = row->childControlHeight = true;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    row->childAlignment = TextAnchor::MiddleCenter;
    row->SetDirty();
    Step();
    // Now each child takes its sprite's 30 × 20 and the cells do not expand. The row is 3 × 30 + 2
    // × 10 = 110 wide, and centring starts it at -55.
    EXPECT_EQ(InParent(*children[0]), (Engine::Rect{-55, -10, 30, 20}));
    EXPECT_EQ(InParent(*children[2]), (Engine::Rect{25, -10, 30, 20}));
}

TEST_F(LayoutTest, AColumnFillsFromTheTop) {
    const Ref<VerticalLayoutGroup> column = MakeGroup<VerticalLayoutGroup>(3);
    column->padding = {10, 10, 5, 5};
    column->spacing = 15;
    column->SetDirty();
    Step();
    // The height of 100 less 10 of padding and two gaps of 15 leaves 60, so 20 each, with the
    // first just under the padded top at 45.
    EXPECT_EQ(InParent(*children[0]), (Engine::Rect{-190, 25, 380, 20}));
    EXPECT_EQ(InParent(*children[1]), (Engine::Rect{-190, -10, 380, 20}));
    children[1]->Owner().SetActive(false);
    Step();
    // With one gap left, (90 - 15) / 2 = 37.5. There is no SetDirty() here: hiding the child must
    // queue the column by itself.
    EXPECT_EQ(InParent(*children[2]), (Engine::Rect{-190, -45, 380, 37.5f}))
        << "a hidden child leaves its room to the others";
}

TEST_F(LayoutTest, AGridFillsCellsFromItsStartCorner) {
    using G = GridLayoutGroup;
    struct Case {
        G::Corner corner;
        G::Constraint constraint;
        TextAnchor alignment;
        int child;
        Vector2 lowLeft;
    };
    const Ref<G> grid = MakeGroup<G>(5, 300);
    grid->cellSize = {100, 50};
    grid->spacing = {10, 10};
    grid->constraintCount = 2;
    // The group spans -200 to 200 by -150 to 150. Flexible fits three columns, as 3 × 100 + 2 × 10
    // = 320 is within 400, so five children form a block of 320 × 110. The start corner is that of
    // the block, not of the group: from the lower right, child 0 is at -200 + 220 = 20. Centred,
    // the block starts at -160 with its top at 55. With two fixed columns, child 4 opens the third
    // row at 150 - 2 × 60 - 50 = -20.
    for (const Case& c : {
             Case{G::Corner::UpperLeft,
                  G::Constraint::Flexible,
                  TextAnchor::UpperLeft,
                  0,
                  {-200, 100}},
             Case{G::Corner::UpperLeft,
                  G::Constraint::Flexible,
                  TextAnchor::UpperLeft,
                  4,
                  {-90, 40}},
             Case{G::Corner::LowerRight,
                  G::Constraint::Flexible,
                  TextAnchor::UpperLeft,
                  0,
                  {20, 40}},
             Case{G::Corner::UpperLeft,
                  G::Constraint::Flexible,
                  TextAnchor::MiddleCenter,
                  0,
                  {-160, 5}},
             Case{G::Corner::UpperLeft,
                  G::Constraint::FixedColumnCount,
                  TextAnchor::UpperLeft,
                  4,
                  {-200, -20}},
         }) {
        grid->startCorner = c.corner;
        grid->constraint = c.constraint;
        grid->childAlignment = c.alignment;
        grid->SetDirty();
        Step();
        EXPECT_EQ(InParent(*children[std::size_t(c.child)]).Min(), c.lowLeft)
            << "child " << c.child << " from corner " << int(c.corner);
    }

    const Ref<ContentSizeFitter> fitter = grid->Owner().AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = ContentSizeFitter::Fit::PreferredSize;
    fitter->SetDirty();
    Step();
    // The last case above left two fixed columns: 2 × 100 + 10 wide and 3 × 50 + 2 × 10 high.
    EXPECT_EQ(Box(*grid).Size(), (Vector2{210, 170})) << "two columns of three rows";
    grid->constraint = G::Constraint::Flexible;
    // With no cell size and no spacing, working out how many columns fit would divide by zero.
    grid->cellSize = {0, 0};
    grid->spacing = {0, 0};
    grid->SetDirty();
    Step();
    EXPECT_TRUE(std::isfinite(InParent(*children[4]).x)) << "no cells of no size divide by zero";
}

TEST_F(LayoutTest, AnAspectFitterChangesOneSideOrFitsTheParent) {
    using Mode = AspectRatioFitter::Mode;
    struct Case {
        Mode mode;
        float ratio;
        Vector2 size;
    };
    // Width 1920 at a ratio of 2 needs a height of 960, which fits in 1080; to cover the parent,
    // the height of 1080 needs a width of 2160. The other modes keep one side: 300 / 1.5 = 200 and
    // 100 × 1.5 = 150. A ratio of 0 leaves the size alone.
    for (const Case& c :
         {Case{Mode::FitInParent, 2, {1920, 960}}, Case{Mode::EnvelopeParent, 2, {2160, 1080}},
          Case{Mode::WidthControlsHeight, 1.5f, {300, 200}},
          Case{Mode::HeightControlsWidth, 1.5f, {150, 100}},
          Case{Mode::WidthControlsHeight, 0, {300, 100}}}) {
        const Ref<AspectRatioFitter> fitter = Add<AspectRatioFitter>("fitted");
        Box(*fitter).SetSizeDelta({300, 100});
        fitter->aspectMode = c.mode;
        fitter->aspectRatio = c.ratio;
        fitter->SetDirty();
        Step();
        EXPECT_EQ(Box(*fitter).Size(), c.size) << int(c.mode) << " at " << c.ratio;
    }
}

TEST_F(LayoutTest, ANewSizeDeepInNestedGroupsReachesTheFitterAtTheTop) {
    const Ref<VerticalLayoutGroup> outer = Add<VerticalLayoutGroup>("outer");
    const Ref<ContentSizeFitter> fitter = outer->Owner().AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::Fit::PreferredSize;
    fitter->SetDirty();
    const Ref<HorizontalLayoutGroup> inner = Add<HorizontalLayoutGroup>("inner", &outer->Owner());
    const Ref<Image> image = Add<Image>("image", &inner->Owner());
    image->SetSprite(Make<Pixels>(10, 30, 4));
    Step();
    EXPECT_EQ(Box(*outer).Size().y, 30);
    // Nothing but the sprite changes, so the image has to pass the news up through the inner and
    // the outer group to the fitter, and one step must settle them all.
    image->SetSprite(Make<Pixels>(10, 70, 4));
    Step();
    EXPECT_EQ(Box(*outer).Size().y, 70);
    // The fitter sets just the height, so the width of 100 stays.
    EXPECT_EQ(InParent(Box(*inner)), (Engine::Rect{-50, -35, 100, 70}));
}

TEST_F(LayoutTest, WhatIsDestroyedAfterAskingForALayoutIsLeftOut) {
    for (int i = 0; i < 3; ++i) {
        const Ref<VerticalLayoutGroup> column = Add<VerticalLayoutGroup>("column");
        Add<Text>("label", &column->Owner())->SetText("字");
        column->SetDirty();
        column->Owner().DestroyImmediate();
        // Frees the memory before the next step, so a queue that still held the column or its
        // label would reach objects that are gone.
        Object::FreeDestroyed();
    }
    // Taken after the loop, so that work done while setting up is not counted.
    const std::uint64_t layouts = Ui::LayoutCount(), meshes = Ui::MeshCount();
    Step();
    EXPECT_EQ(Ui::LayoutCount(), layouts);
    EXPECT_EQ(Ui::MeshCount(), meshes);
}

TEST_F(LayoutTest, ALayoutComponentSwitchedOffAfterAskingLaysNothingOut) {
    // Each one sizes its object, or places its one child, away from where they stand.
    const auto fitter = [this] {
        const Ref<AspectRatioFitter> fitter = Add<AspectRatioFitter>("fitted");
        fitter->aspectMode = AspectRatioFitter::Mode::FitInParent;
        fitter->aspectRatio = 16.0f / 9;
        return Ref<Behaviour>(fitter);
    };
    const auto sized = [this] {
        const Ref<ContentSizeFitter> fitter = Add<ContentSizeFitter>("sized");
        fitter->horizontalFit = ContentSizeFitter::Fit::PreferredSize;
        fitter->Owner().AddComponent<Image>()->SetSprite(Make<Pixels>(10, 30, 4));
        return Ref<Behaviour>(fitter);
    };
    // The type cannot be deduced from an argument, as there is none, so callers name it through
    // operator()<...>.
    const auto group = [this]<class Group> {
        const Ref<Group> group = MakeGroup<Group>(1);
        Box(*children.back()).SetSizeDelta({7, 7});
        return Ref<Behaviour>(group);
    };
    const struct {
        const char* name;
        std::function<Ref<Behaviour>()> make;
    } cases[] = {
        {"aspect", fitter},
        {"content", sized},
        {"row", [&] { return group.operator()<HorizontalLayoutGroup>(); }},
        {"column", [&] { return group.operator()<VerticalLayoutGroup>(); }},
        {"grid", [&] { return group.operator()<GridLayoutGroup>(); }},
    };
    for (const auto& each : cases) {
        // Each kind runs twice: once with just the component switched off, once with its whole
        // object inactive.
        for (const bool object : {false, true}) {
            SCOPED_TRACE(std::string(each.name) + (object ? " by its object" : ""));
            // Children of the run before would otherwise be taken for this one's, and fitters,
            // which have no child, are told apart by the empty list.
            children.clear();
            const Ref<Behaviour> controller = each.make();
            RectLayout& own = Box(*controller);
            own.SetSizeDelta({300, 100});
            RectLayout* child = children.empty() ? nullptr : children.back();
            const auto where = [&] {
                return std::pair(InParent(own), child ? InParent(*child) : Engine::Rect{});
            };
            // The size was set by hand just above, so this is a state that no layout has touched;
            // both comparisons below depend on that.
            const auto before = where();
            // Without a queued layout, the check that nothing moved would pass for the wrong
            // reason.
            ASSERT_TRUE(dynamic_cast<LayoutController&>(*controller).IsQueued());
            if (object) {
                controller->Owner().SetActive(false);
            } else {
                controller->SetEnabled(false);
            }
            Step();
            EXPECT_EQ(where(), before) << "nothing laid out";
            // Both switches are set whichever was used; the other one is on already. The layout
            // dropped while it was off must then be made up without a call to SetDirty().
            controller->Owner().SetActive(true);
            controller->SetEnabled(true);
            Step();
            EXPECT_NE(where(), before) << "switched on, it lays out";
            controller->Owner().Destroy();
            Step();
        }
    }
}

TEST_F(LayoutTest, AFrameInWhichNothingChangesLaysNothingOut) {
    const Ref<VerticalLayoutGroup> column = MakeGroup<VerticalLayoutGroup>(0);
    const Ref<Text> label = Add<Text>("label", &column->Owner());
    label->SetText("字");
    const Ref<Image> image = Add<Image>("image", &column->Owner());
    // Lets the layouts and meshes asked for during the setup finish, so the counts below start
    // from a settled state.
    Step(2);
    const std::uint64_t layouts = Ui::LayoutCount(), meshes = Ui::MeshCount();
    Step(10);
    EXPECT_EQ(Ui::LayoutCount(), layouts);
    EXPECT_EQ(Ui::MeshCount(), meshes);

    image->GetTransform().SetLocalScale({2, 2, 1});
    Step();
    EXPECT_EQ(Ui::MeshCount(), meshes) << "moving a graphic needs no new mesh";
    label->SetText("字字");
    Step();
    EXPECT_GT(Ui::LayoutCount(), layouts);
    // Exactly one: the label's own mesh. `meshes` is still the count from before the ten idle
    // steps, so this also shows that the image was not rebuilt.
    EXPECT_EQ(Ui::MeshCount(), meshes + 1);
}

}  // namespace
