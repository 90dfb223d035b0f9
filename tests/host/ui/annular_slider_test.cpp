/*
 * Drags a ring-shaped slider by simulated pointer and checks the value, the fill, the handle and
 * the events that result. The fixture builds one ring whose fill is its own image and whose four
 * events append a word to the Lua list `told`. DragTo turns an angle into pointer moves, and Told
 * returns the words and empties the list, so each check sees only newer events.
 */
#include <cmath>

#include "host/ui/annular_slider.h"
#include "ui_test.h"

namespace {

using namespace Engine;
using Corvane::AnnularSlider;

/// A ring of radius 100 about the middle of the screen, filled from the bottom, counterclockwise.
class AnnularSliderTest : public Testing::UiTest {
protected:
    AnnularSliderTest() {
        slider = Control<AnnularSlider>("ring", {640, 360}, {200, 200});
        Name("ring", *slider);
        Lua("ring.FillImage = ring.sceneObject:GetComponent(Engine.Image)\n"
            "told = {}; ring.OnValueChanged:AddListener(function(v) told[#told + 1] = 'value' "
            "end)\n"
            "ring.OnDragging:AddListener(function() told[#told + 1] = 'drag' end)\n"
            "ring.OnBeginDragged:AddListener(function() told[#told + 1] = 'begin' end)\n"
            "ring.OnEndDragged:AddListener(function() told[#told + 1] = 'end' end)");
    }
    /// Drags from the middle out to the angle `theta` from the bottom, counterclockwise.
    void DragTo(float theta) {
        // Angles start at the bottom, while cosine and sine start at the right, hence the 90 taken
        // off: a `theta` of 90 gives an `alpha` of 0 and a point 80 to the right of the middle.
        // The press is 5 out from the middle on the same line, so the angle stays the same through
        // both moves.
        const float alpha = (theta - 90) * 3.14159265f / 180;
        const Vector2 to{640 + 80 * std::cos(alpha), 360 + 80 * std::sin(alpha)};
        Input().Press({640 + 5 * std::cos(alpha), 360 + 5 * std::sin(alpha)});
        Step();
        Input().Move(Lerp(Vector2{640, 360}, to, 0.5f));
        Step();
        Input().Move(to);
        Step();
        Input().Release();
        Step();
    }
    std::string Told() {
        return Lua<std::string>("local text = table.concat(told, ' '); told = {}; return text");
    }

    Ref<AnnularSlider> slider;
};

// With a range of 0 to 360 the value equals the angle. The second move keeps the angle, so it adds
// a drag but no value.
TEST_F(AnnularSliderTest, ADragSetsTheValueByItsAngle) {
    Lua("ring.MaxValue = 360");
    DragTo(90);
    EXPECT_NEAR(slider->Value(), 90, 0.01);
    EXPECT_EQ(Told(), "begin drag value drag end")
        << "the drag step first; no event without a change";
    EXPECT_NEAR(slider->FillImage()->fillAmount, 0.25, 1e-4);
    EXPECT_EQ(slider->FillImage()->fillMethod, Image::FillMethod::Radial360);
}

TEST_F(AnnularSliderTest, PastTheArcTheValueSnapsToTheNearerEnd) {
    Lua("ring.MaxAngle = 270");
    // The arc ends at 270, leaving a gap up to 360 with its middle at 315. 300 is 30 past the end
    // and 60 short of the start, so it gives 1; 330 gives 0, and the tie at 315 goes to the start.
    for (auto [theta, value] : {std::pair{300.0f, 1.0f}, {330.0f, 0.0f}, {315.0f, 0.0f}}) {
        // Starting from the middle makes a snap to either end visible.
        slider->SetValue(0.5f);
        DragTo(theta);
        EXPECT_FLOAT_EQ(slider->Value(), value) << theta << " degrees";
    }
}

// A quarter of 10 is 2.5, which goes down to 2; 126 degrees give 3.5, which goes up to 4.
TEST_F(AnnularSliderTest, WholeNumbersRoundHalvesToEven) {
    Lua("ring.MaxValue = 10; ring.WholeNumbers = true");
    DragTo(90);
    EXPECT_EQ(slider->Value(), 2);
    DragTo(126);
    EXPECT_EQ(slider->Value(), 4);
}

TEST_F(AnnularSliderTest, ValuesHoldToTheRangeLowerBoundFirst) {
    const Ref<SceneObject> handle = SceneObject::Create("handle", &slider->Owner());
    RectLayout& rect = *handle->AddComponent<RectLayout>();
    Lua("ring.HandleRect = ...; ring.Radius = 50; ring.Value = 0.25", &rect);
    EXPECT_NEAR(rect.LocalPosition().x, 50, 1e-3) << "a quarter turn from the bottom";
    // Drops the events of the setup, so that the next read shows the repeated value alone.
    Told();
    Lua("ring.Value = 0.25");
    EXPECT_EQ(Told(), "") << "no change, no event";

    // An empty range has no fraction to compute, and must give 0.
    Lua("ring.MinValue = 2; ring.MaxValue = 2");
    EXPECT_EQ(slider->NormalizedValue(), 0);
    EXPECT_NEAR(rect.LocalPosition().y, -50, 1e-3) << "the handle sits at the origin";
    Lua("ring.MaxValue = 1");
    // With the minimum at 2 and the maximum at 1, the lower bound is tested first: 0 is below 2
    // and becomes 2, while 5 and 2 are not below it and fall to the upper bound, 1.
    for (auto [given, held] : {std::pair{0.0f, 2.0f}, {5.0f, 1.0f}, {2.0f, 1.0f}}) {
        slider->SetValue(given);
        EXPECT_EQ(slider->Value(), held) << given << " with the bounds crossed";
    }
}

// An arc of zero degrees gives a drag no angle to measure against, so the value keeps what was
// set.
TEST_F(AnnularSliderTest, AnArcOfNothingStaysStill) {
    Lua("ring.MaxAngle = 0; ring.Value = 0.5");
    DragTo(90);
    EXPECT_EQ(slider->Value(), 0.5f);
    EXPECT_EQ(slider->FillImage()->fillAmount, 0);
}

TEST_F(AnnularSliderTest, TheOriginMovesTheHandleButNotTheFillUntilSetUpAgain) {
    const Ref<SceneObject> handle = SceneObject::Create("handle", &slider->Owner());
    RectLayout& rect = *handle->AddComponent<RectLayout>();
    Lua("ring.HandleRect = ...; ring.Radius = 50; ring.FillOrigin = 2", &rect);
    EXPECT_NEAR(rect.LocalPosition().y, 50, 1e-3);
    EXPECT_EQ(slider->FillImage()->fillOrigin, 0);
    // Turning the slider off and on sets it up again, which is when the image takes the new
    // origin.
    slider->SetEnabled(false);
    slider->SetEnabled(true);
    EXPECT_EQ(slider->FillImage()->fillOrigin, 2);
}

}  // namespace
