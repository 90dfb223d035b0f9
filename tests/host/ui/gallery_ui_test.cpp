/*
 * Drives a GalleryUI carousel from Lua and from simulated input, and checks which card it centres
 * and how it sizes, loops and eases. Cards are added as plain children of the content, and the
 * tests then call RefreshScrollView to have them laid out. Indices handed to ItemRender pile up in
 * the Lua table `centres`, which the tests read back as text. Easing and the automatic move need
 * frames to pass, so those checks run after Step or Advance.
 */
#include <cmath>

#include "host/ui/gallery_ui.h"
#include "ui_test.h"

namespace {

using namespace Engine;
using Corvane::GalleryUI;

/// A 400 × 300 scroll rect from the middle of the screen rightwards, its origin on its left edge as
/// the game's carousels have it, with a carousel beside it; cards are 200 × 300.
class GalleryUITest : public Testing::UiTest {
protected:
    GalleryUITest() {
        view = Control<ScrollRect>("view", {640, 360}, {400, 300});
        Box(*view).SetPivot({0, 0.5f});
        content = SceneObject::Create("content", &view->Owner())->AddComponent<RectLayout>();
        content->SetAnchorMin({0, 0.5f});
        content->SetAnchorMax({0, 0.5f});
        content->SetPivot({0, 0.5f});
        view->content = content;
        view->vertical = false;
        view->Owner().SetActive(false);  // so that the carousel wakes with its settings
        gallery = view->Owner().AddComponent<GalleryUI>();
        gallery->scrollRect = view;
        gallery->contentRect = content;
        view->Owner().SetActive(true);
        Name("gallery", *gallery);
        Lua("centres = {}; gallery.ItemRender = function(i) centres[#centres + 1] = i end");
    }
    // Adds children named "card" and nothing more. The names "node_0", "node_1" and so on that the
    // tests look up are there after a refresh.
    void Cards(int count) {
        for (int i = 0; i < count; ++i) {
            RectLayout& card =
                *SceneObject::Create("card", &content->Owner())->AddComponent<RectLayout>();
            card.SetAnchorMin({0, 0.5f});
            card.SetAnchorMax({0, 0.5f});
            card.SetSizeDelta({200, 300});
            card.Owner().AddComponent<Image>();
        }
    }
    // Reading empties the table, so each expectation sees just the centres reported since the
    // previous call, in order and separated by spaces.
    std::string Centres() {
        return Lua<std::string>(
            "local text = table.concat(centres, ' '); centres = {}; return text");
    }
    static RectLayout& Box(const Component& component) {
        return dynamic_cast<RectLayout&>(component.GetTransform());
    }
    float Scale(const char* name) const {
        return content->Owner().FindChild(name)->GetTransform().LocalScale().x;
    }

    Ref<ScrollRect> view;
    Ref<RectLayout> content;
    Ref<GalleryUI> gallery;
};

TEST_F(GalleryUITest, CardsShrinkStepByStepFromTheCentre) {
    EXPECT_FALSE(view->inertia);
    EXPECT_EQ(view->movementType, ScrollRect::Movement::Clamped);
    Cards(5);
    // With -1 as the default centre the middle card is taken: index 2 of five. Scales then fall by
    // 0.14 for each step away from it: 1, 0.86, 0.72.
    Lua("gallery.DEFAULT_CENTER_INDEX = -1; gallery:RefreshScrollView()");
    EXPECT_EQ(Centres(), "2");
    EXPECT_FLOAT_EQ(Scale("node_2"), 1);
    EXPECT_FLOAT_EQ(Scale("node_1"), 0.86f);
    EXPECT_FLOAT_EQ(Scale("node_3"), 0.86f);
    EXPECT_FLOAT_EQ(Scale("node_0"), 0.72f);
    // The last of the five children is drawn last, so the centre card has moved from sibling place
    // 2 to place 4.
    EXPECT_EQ(content->GetChild(4).Owner().name, "node_2") << "the centre card is drawn on top";
    EXPECT_EQ(content->SizeDelta(), (Vector2{200 + 100 * 6, 300}));
}

TEST_F(GalleryUITest, LoopingRepeatsTheCardsAndCentresTheMiddleCopy) {
    // Three cards become five copies, 15 in all, and ten become three copies, 30 in all. The
    // centre is the first card of the middle copy: 2 * 3 = 6 and 1 * 10 = 10.
    for (auto [cards, total, centre] : {std::tuple{3, 15, 6}, {10, 30, 10}}) {
        // Removes the cards of the previous round, which would otherwise be counted and copied
        // again.
        Lua("gallery:ClearScrollView()");
        Cards(cards);
        Lua("gallery.isLoop = true; gallery:RefreshScrollView()");
        EXPECT_EQ(content->ChildCount(), total) << cards << " cards";
        EXPECT_TRUE(content->Owner().FindChild("node_" + std::to_string(total - 1)));
        EXPECT_EQ(Centres(), std::to_string(centre));
    }
}

TEST_F(GalleryUITest, MovesEaseOneCardAndJumpsOutOfRangeStayPut) {
    Cards(5);
    Lua("gallery:RefreshScrollView(); gallery:moveLeft()");
    EXPECT_TRUE(gallery->Easing());
    // Asked for while the first move is still easing, so it must have no effect: the centre ends
    // at 1, not 2.
    Lua("gallery:moveLeft()");
    Step(120);
    EXPECT_FALSE(gallery->Easing());
    EXPECT_EQ(gallery->CenterIndex(), 1) << "the second move was ignored while easing";
    Lua("gallery:JumpIndex(9)");
    EXPECT_FALSE(gallery->Easing());
    Lua("gallery:JumpIndex(4)");
    Step(120);
    // Nothing was read before this, so the text covers the whole test: 0 from the refresh, 1 from
    // the move, and 2, 3, 4 as the jump passes over the cards between.
    EXPECT_EQ(Centres(), "0 1 2 3 4");
}

TEST_F(GalleryUITest, ALoopMovesOnByItselfAfterThePause) {
    Cards(3);
    Lua("gallery.isLoop = true; gallery.autoScrollDelay = 1; gallery:RefreshScrollView()");
    // Throws away the centre that the refresh itself reports, so that what follows comes from the
    // automatic move.
    Centres();
    Advance(0.9);
    EXPECT_EQ(Centres(), "");
    Advance(1.5);
    // The middle copy of three cards starts at 6, so the first move goes to 7. Matching the start
    // alone leaves room for a further move within the 2.4 seconds.
    EXPECT_THAT(Centres(), testing::StartsWith("7"));
}

TEST_F(GalleryUITest, ADragThatBeganUnderTheLockStillEasesToTheCentre) {
    Cards(5);
    Lua("gallery:RefreshScrollView()");
    // The lock is static, shared by every button. It is on from the press through the whole drag
    // and goes off just before the release, which must still start the easing.
    Corvane::QN::JButton::LOCK_UI_NUM = 1;
    Input().Press({840, 360});
    Step();
    for (float x : {820.0f, 800.0f, 770.0f}) {
        Input().Move({x, 360});
        Step();
    }
    Corvane::QN::JButton::LOCK_UI_NUM = 0;
    Input().Release();
    Step();
    EXPECT_TRUE(gallery->Easing());
}

TEST_F(GalleryUITest, StaysStillWithoutCardsOrARangeOfScales) {
    Lua("gallery:moveLeft(); gallery:JumpIndex(2)");
    EXPECT_FALSE(gallery->Easing()) << "not yet refreshed";
    Lua("gallery:RefreshScrollView()");
    EXPECT_EQ(content->SizeDelta(), (Vector2{0, 0}));
    EXPECT_EQ(Centres(), "");
    Cards(3);
    // With SCALE_MIN at 1 the range of scales is 1 - 1 = 0. A height taken as a share of that
    // range would be 0 / 0, which is not a number, and isfinite would catch it.
    Lua("gallery.SCALE_MIN = 1; gallery.OFFSET_Y = 30; gallery:RefreshScrollView()");
    for (int i = 0; i < 3; ++i) {
        const auto& card = dynamic_cast<const RectLayout&>(content->GetChild(i));
        EXPECT_TRUE(std::isfinite(card.AnchoredPosition().y));
        EXPECT_FLOAT_EQ(card.LocalScale().x, 1);
    }
}

}  // namespace
