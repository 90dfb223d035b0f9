/*
 * Tests three components that work on a scroll rect: one settles on pages, one recycles its
 * images, and one scales and selects items by their distance from a marker. `Strip` builds the
 * scroll rect and a row of children, then adds the component while the object is inactive, so that
 * `setUp` can fill its fields before it wakes. Tests move the content by a drag or by setting its
 * position, let frames run, and read positions, labels, scales or Lua callbacks.
 */
#include <cmath>

#include "engine/toolkit/layout_group.h"
#include "engine/toolkit/text.h"
#include "host/ui/form_adapters.h"
#include "host/ui/infinite_image_strip.h"
#include "host/ui/page_strip.h"
#include "host/ui/sliding_select.h"
#include "ui_test.h"

namespace {

using namespace Engine;
using namespace Corvane;

class StripsTest : public Testing::UiTest {
protected:
    /// A 100 × 100 scroll rect in the middle of the screen whose content, `count` children of
    /// `width` in a row, starts at its left edge; `T` sits beside it, set up before it wakes.
    template <class T>
    Ref<T> Strip(int count, float width, const std::function<void(T&)>& setUp = nullptr) {
        view = Control<ScrollRect>("view", {640, 360}, {100, 100});
        view->vertical = false;
        // With no inertia and no limits, the scroll rect neither glides on after a release nor
        // pulls the content back, so later movement comes from the component under test.
        view->inertia = false;
        view->movementType = ScrollRect::Movement::Unrestricted;
        content = SceneObject::Create("content", &view->Owner())->AddComponent<RectLayout>();
        content->SetAnchorMin({0, 0.5f});
        content->SetAnchorMax({0, 0.5f});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({width * float(count), 100});
        content->SetAnchoredPosition({-50, 0});
        for (int i = 0; i < count; ++i) {
            RectLayout& child =
                *SceneObject::Create("page", &content->Owner())->AddComponent<RectLayout>();
            child.SetAnchorMin({0, 0.5f});
            child.SetAnchorMax({0, 0.5f});
            child.SetSizeDelta({width, 100});
            // Places the child's middle: with a width of 100, child 2 is centred 250 from the
            // content's left edge.
            child.SetAnchoredPosition({width * (float(i) + 0.5f), 0});
        }
        view->content = content;
        // Must come before the component is added: on an active object it would wake before
        // `setUp` had run.
        view->Owner().SetActive(false);
        const Ref<T> strip = view->Owner().AddComponent<T>();
        if (setUp) setUp(*strip);
        view->Owner().SetActive(true);
        return strip;
    }
    void DragLeft() { Drag({640, 360}, {600, 360}, 4); }

    Ref<ScrollRect> view;
    Ref<RectLayout> content;
};

TEST_F(StripsTest, APagedStripMovesOnAPageOnlyTheWayItWasDragged) {
    // The lambda runs inside `Strip` once `content` has been assigned, which is why it captures
    // `this` and not the content.
    const auto strip =
        Strip<AutoAdsorptionScrollView>(4, 100, [this](auto& s) { s.content = &content->Owner(); });
    // At x 0 page 0 fills the 100-wide view, and page n rests at -100 × n.
    content->SetAnchoredPosition({0, 0});
    Name("strip", *strip);
    Lua("pages = {}; strip:SubscribeCallback(function(page) pages[#pages + 1] = page end)");
    // 40 to the left is less than half a page, yet the strip goes on to page 1.
    DragLeft();
    Advance(1);
    EXPECT_EQ(Lua<std::string>("return table.concat(pages, ' ')"), "1");
    EXPECT_NEAR(content->AnchoredPosition().x, -100, 0.05);
    EXPECT_TRUE(strip->IsArrive());

    // Takes the place of the first callback; if both were kept, page 3 would be noted twice below.
    Lua("strip:SubscribeCallback(function(page) pages[#pages + 1] = page; "
        "was = strip:GetCurNodeCount() end)");
    EXPECT_TRUE(Lua<bool>("return strip:ToAppointNode(3)"));
    EXPECT_EQ(Lua<int>("return was"), 1) << "told before the page changes";
    Advance(1);
    // Pages count from 0, so with four of them 3 is the last and 4 is refused.
    EXPECT_FALSE(Lua<bool>("return strip:ToAppointNode(4)"));
    DragLeft();
    Advance(1);
    EXPECT_NEAR(content->AnchoredPosition().x, -300, 0.05) << "no page beyond the last";
    EXPECT_EQ(Lua<std::string>("return table.concat(pages, ' ')"), "1 3");
    // Asking for the current page succeeds without a callback: `pages` gains a single entry, for
    // page 2, by the end of the test.
    EXPECT_TRUE(
        Lua<bool>("return strip:ToAppointNode(3) and strip:GetCurNodeCount() == 3 and "
                  "strip:GetMaxNodeCount() == 4"));

    Drag({640, 360}, {700, 360}, 4);  // right, and the content lies right of page 3
    Advance(1);
    EXPECT_EQ(Lua<int>("return #pages"), 3) << "on to page 2";
}

TEST_F(StripsTest, APagedStripIgnoresDragsUnderAnyLock) {
    const auto strip =
        Strip<AutoAdsorptionScrollView>(4, 100, [this](auto& s) { s.content = &content->Owner(); });
    content->SetAnchoredPosition({0, 0});
    // Any value but 0 locks, so a negative one is tried too. The lock is static and outlives the
    // test's objects; `TearDown` puts it back to 0.
    for (int lock : {1, -1}) {
        QN::JButton::LOCK_UI_NUM = lock;
        DragLeft();
        Advance(1);
        EXPECT_EQ(strip->GetCurNodeCount(), 0) << lock;
    }
}

TEST_F(StripsTest, APagedStripWithoutPagesStaysStill) {
    const auto strip =
        Strip<AutoAdsorptionScrollView>(1, 100, [this](auto& s) { s.content = &content->Owner(); });
    // The sole child is switched off before the first frame, and an inactive child doesn't count
    // as a page.
    content->GetChild(0).Owner().SetActive(false);
    DragLeft();
    const float left = content->AnchoredPosition().x;
    Advance(1);
    EXPECT_EQ(strip->GetMaxNodeCount(), 0);
    EXPECT_EQ(content->AnchoredPosition().x, left) << "no page to settle on";
}

TEST_F(StripsTest, TheRecyclingStripRelabelsItsImagesAndStartsAfreshWhenEnabledAgain) {
    auto strip = Strip<LeftAndRightInfiniteImageSroll>(5, 100, [this](auto& s) {
        s.content = content;
        s.scrollRect = view;
        s.imgeSize = 100;
        s.leftLimitXOffset = 0;
    });
    // The labels must exist before the first `Step`, after which they are expected to hold their
    // numbers.
    for (int i = 0; i < 5; ++i) {
        const Ref<SceneObject> label =
            SceneObject::Create("ShowImageID", &content->GetChild(i).Owner());
        label->AddComponent<RectLayout>();
        label->AddComponent<Text>();
    }
    Step();
    // Reads in the order of `ShowImageList`, with a space after each label, hence the trailing
    // space in the expected text. Each image needs a `ShowImageID` child with a `Text`.
    const auto labels = [&] {
        std::string text;
        for (const Ref<RectLayout>& image : strip->ShowImageList) {
            text += image->Owner().FindChild("ShowImageID")->GetComponent<Text>()->GetText() + " ";
        }
        return text;
    };
    EXPECT_EQ(labels(), "0 1 2 3 4 ");
    // Moves one image width per frame, so the strip gets a frame to recycle after each of the four
    // moves.
    for (int i = 0; i < 4; ++i) {
        content->SetAnchoredPosition(content->AnchoredPosition() - Vector2{100, 0});
        Step();
    }
    EXPECT_THAT(labels(), testing::HasSubstr("5")) << "an image that left on the left came back";
    view->Owner().SetActive(false);
    view->Owner().SetActive(true);
    Step();
    EXPECT_EQ(labels(), "0 1 2 3 4 ") << "set up again";
}

TEST_F(StripsTest, SlidingSelectGrowsAndChoosesItemsNearTheMarker) {
    // No children are made here, as the component's items come from the hierarchy built below.
    auto select = Strip<SlidingSelect>(0, 100, [](auto&) {});
    // Its content is "Viewport/Content", with items 0, 100 and 250 units right of the marker.
    const Ref<SceneObject> viewport = SceneObject::Create("Viewport", &view->Owner());
    viewport->AddComponent<RectLayout>();
    const Ref<SceneObject> list = SceneObject::Create("Content", viewport.Get());
    list->AddComponent<RectLayout>();
    std::vector<Ref<PeltoToggle>> toggles;
    for (float x : {0.0f, 100.0f, 250.0f}) {
        const Ref<SceneObject> item = SceneObject::Create("item", list.Get());
        item->AddComponent<RectLayout>()->SetPosition({640 + x, 360, 0});
        const Ref<SceneObject> choose = SceneObject::Create("choose", item.Get());
        choose->AddComponent<RectLayout>();
        toggles.push_back(choose->AddComponent<PeltoToggle>());
        // Starts off, so a toggle found on at the end was switched on by the component.
        toggles.back()->SetIsOn(false);
    }
    select->rect = view;
    select->center = SceneObject::Create("center", &view->Owner())->AddComponent<RectLayout>();
    view->content = &dynamic_cast<RectLayout&>(list->GetTransform());
    // The component woke before its fields and items were there; switching it off and on lets it
    // set up again with them in place.
    select->SetEnabled(false);
    select->SetEnabled(true);
    Advance(0.4);
    EXPECT_EQ(select->ItemCount(), 3u);
    view->SetNormalizedPosition({0.5f, 0.5f});
    // So small a shift leaves the items in effect 0, 100 and 250 from the marker.
    view->content->SetAnchoredPosition({0.001f, 0});
    Step();
    // The growth over the base of 0.829 shrinks with distance: 0.0829 at the marker, 0.0429 at 100
    // and nothing at 250, giving about 0.912, 0.872 and 0.829. The first two items are both
    // chosen, so more than one toggle can be on at once.
    const float scales[] = {0.829f + 0.829f * 0.1f, 0.829f + (0.829f - 0.4f) * 0.1f, 0.829f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(list->GetTransform().GetChild(i).LocalScale().x, scales[i], 1e-3) << i;
        EXPECT_EQ(toggles[std::size_t(i)]->IsOn(), i < 2) << i;
    }
}

}  // namespace
