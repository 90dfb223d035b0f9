/*
 * Checks how a horizontal scroll view brings a chosen node to its centre marker, by animation, by
 * a jump and after a drag, and what it reports to Lua. Nodes are 300 wide and 20 apart, so
 * neighbours are 320 apart and node n, counted from 1, is centred when the content's x is -320 ×
 * (n - 1). The Lua callback logs node numbers into `told`, with `!` for the call that ends a move;
 * `Told` returns the log and empties it.
 */
#include "host/ui/pelto_scroll_view.h"
#include "engine/toolkit/layout_group.h"
#include "ui_test.h"

namespace {

using namespace Engine;
using Corvane::PeltoScrollView;

/// A 600 × 400 view of five 300 × 200 nodes, 20 apart, scrolling horizontally, with the centre
/// marker in its middle.
class PeltoScrollViewTest : public Testing::UiTest {
protected:
    PeltoScrollViewTest() {
        view = Control<PeltoScrollView>("view", {640, 360}, {600, 400});
        content = SceneObject::Create("content", &view->Owner())->AddComponent<RectLayout>();
        content->SetAnchorMin({0, 0.5f});
        content->SetAnchorMax({0, 0.5f});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({2200, 200});
        group = content->Owner().AddComponent<HorizontalLayoutGroup>();
        group->spacing = 20;
        group->childControlWidth = false;
        group->childForceExpandWidth = false;
        for (int i = 0; i < 5; ++i) {
            const Ref<SceneObject> node = SceneObject::Create("node", &content->Owner());
            node->AddComponent<RectLayout>()->SetSizeDelta({300, 200});
        }
        view->content = content;
        view->vertical = false;
        view->nodeSize = {300, 200};
        view->center = SceneObject::Create("center", &view->Owner())->AddComponent<RectLayout>();
        Name("view", *view);
        Lua("told = {}; view:SetLuaCallBack(function(n, done) "
            "told[#told + 1] = tostring(n) .. (done and '!' or '') end)");
        // The inertia and padding that the first test expects are in place by the end of these two
        // frames.
        Step(2);
    }
    std::string Told() {
        return Lua<std::string>("local text = table.concat(told, ' '); told = {}; return text");
    }

    Ref<PeltoScrollView> view;
    Ref<RectLayout> content;
    Ref<HorizontalLayoutGroup> group;
};

TEST_F(PeltoScrollViewTest, ChoosingANodeSnapsToItAndTellsLuaAtTheEnd) {
    EXPECT_FALSE(view->inertia) << "switched off at the start";
    // Half the view less half a node: 300 - 150 = 150. With the content at x 0 the first node's
    // middle is then at 150 + 150 = 300, the middle of the view.
    EXPECT_EQ(group->padding.left, 150) << "the first node can reach the marker";
    Told();
    Lua("view:ToAppointNode(3)");
    // Lua counts nodes from 1 while `ChooseId` counts from 0, so node 3 is 2 here and rests at -2
    // × 320 = -640.
    EXPECT_EQ(view->ChooseId, 2);
    // Caught midway after 0.15 seconds; by 0.35 in all, the move is over.
    Advance(0.15);
    EXPECT_GT(content->AnchoredPosition().x, -640);
    EXPECT_LT(content->AnchoredPosition().x, 0);
    Advance(0.2);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -640);
    EXPECT_THAT(Told(), testing::HasSubstr("3 3!")) << "the node reports as it nears, then the end";
    EXPECT_TRUE(view->IsEnd());
}

TEST_F(PeltoScrollViewTest, AJumpCallsNothingAndNumbersOutsideAreIgnored) {
    Lua("view:ToAppointNode(3, true)");
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -640);
    Step();
    // Without an animation there is no end to report, so no entry carries the `!`.
    EXPECT_THAT(Told(), testing::Not(testing::HasSubstr("!")));
    // Valid numbers are 1 to 5; 6 and 0 lie just outside on either side and leave both choice and
    // position as they were.
    Lua("view:ToAppointNode(6); view:ToAppointNode(0)");
    EXPECT_EQ(view->ChooseId, 2);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -640);
}

TEST_F(PeltoScrollViewTest, NodesGrowNearTheMarker) {
    Lua("view:ToAppointNode(2, true)");
    Step(2);
    const Transform& chosen = content->GetChild(1);
    EXPECT_FLOAT_EQ(chosen.LocalScale().x, 1) << "at the marker, held to the largest scale";
    // Child 3 is two places from the chosen child 1, 640 units off the marker, and has the smaller
    // scale.
    EXPECT_FLOAT_EQ(content->GetChild(3).LocalScale().x, 0.8f);
    EXPECT_EQ(Told(), "2") << "only the node near the marker reports";
}

TEST_F(PeltoScrollViewTest, ADragEndGoesToTheEndCallbackInsteadOfASnap) {
    Lua("ended = {}; view:SetEndCallBack(function(n) ended[#ended + 1] = n end)");
    // 360 to the left is a little more than one step of 320, so node 2 is nearest when the drag
    // ends.
    Drag({640, 360}, {280, 360}, 4);
    EXPECT_EQ(Lua<int>("return ended[1]"), 2);
    const float left = content->AnchoredPosition().x;
    Advance(0.5);
    EXPECT_EQ(content->AnchoredPosition().x, left) << "no snap";

    // With the end callback gone, a release snaps again. The content must settle on a multiple of
    // 320 that matches `ChooseId`, and `ended` must not grow.
    Lua("view:SetEndCallBack(nil)");
    Drag({640, 360}, {560, 360}, 4);
    Advance(0.5);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -320.0f * float(view->ChooseId));
    EXPECT_EQ(Lua<int>("return #ended"), 1);
}

}  // namespace
