/*
 * Drives the host's interface components from C++ and from Lua, stepping frames or advancing time
 * between an action and its check. What a component did is read from its effects: values that a
 * Lua callback recorded, whether an object is active, the size of a layout, or the lines that
 * reach the log. The last test works from the script side and asks that controls can be found by
 * name in Lua and added to an object.
 */
#include "engine/base/log.h"
#include "engine/toolkit/text.h"
#include "host/ui/display_helpers.h"
#include "host/ui/ui_layer.h"
#include "ui_test.h"

namespace {

using namespace Engine;
using namespace Corvane;

using WidgetsTest = Testing::UiTest;

TEST_F(WidgetsTest, ALayerReportsItselfToTheFunctionSetWhenItStarts) {
    const Ref<UILayer> layer = Control<UILayer>("panel", {640, 360});
    EXPECT_EQ(layer->EnmuToInt(), 1);
    // One function appends the layer's number to a list and the other counts its calls, so an
    // extra call would show as well as a missing one. Both have to be set before the first step,
    // in which the layer starts.
    Lua("started = {}; UILayer.uiLuaStartManagerFunction = function(layer) "
        "started[#started + 1] = layer:EnmuToInt() end\n"
        "ended = 0; UILayer.uiEndStartManagerFunction = function() ended = ended + 1 end");
    // The type changes after the component was added but before the first frame. The number was 1
    // until then, so the single entry "2" shows that it is read when the layer starts.
    Lua("(...).uiType = UILayer.UIType['弹窗']", layer);
    Step();
    EXPECT_EQ(Lua<std::string>("return table.concat(started, ',')"), "2") << "read at the start";
    // Both calls fall before the next step. A count of 1 shows that destroying the owner adds no
    // second call to the one from DestroyMe.
    layer->DestroyMe();
    layer->Owner().Destroy();
    Step();
    EXPECT_EQ(Lua<int>("return ended"), 1) << "only DestroyMe calls the end function";
    // The functions stay set as the state closes and the process ends, as in the game.
}

TEST_F(WidgetsTest, DelayDisplayShowsItsTargetLateAndMayHideItAgain) {
    const Ref<SceneObject> target = SceneObject::Create("target");
    const Ref<SceneObject> holder = SceneObject::Create("holder");
    // Activating the holder is what hides the target and starts the delay, so the holder stays
    // inactive until the fields are set.
    holder->SetActive(false);
    const Ref<DelayDisplay> delay = holder->AddComponent<DelayDisplay>();
    delay->tarGo = target;
    delay->delayTime = 1;
    holder->SetActive(true);
    EXPECT_FALSE(target->ActiveSelf()) << "hidden at once";
    Advance(0.5);
    // At the next check 1.4 seconds have passed since the first activation but 0.9 since the
    // second, so the target is still hidden. Another 0.2 makes 1.1, which is past the delay of 1.
    holder->SetActive(false);
    holder->SetActive(true);
    Advance(0.9);
    EXPECT_FALSE(target->ActiveSelf()) << "enabling again starts over";
    Advance(0.2);
    EXPECT_TRUE(target->ActiveSelf());
    Advance(5);
    EXPECT_TRUE(target->ActiveSelf()) << "no duration keeps it shown";

    // Without a delay the target shows within two steps. The duration of 2 then runs out during
    // the 2.1 seconds that follow, and the target is hidden again.
    delay->delayTime = 0;
    delay->duration = 2;
    holder->SetActive(false);
    holder->SetActive(true);
    Step(2);
    EXPECT_TRUE(target->ActiveSelf());
    Advance(2.1);
    EXPECT_FALSE(target->ActiveSelf());
}

TEST_F(WidgetsTest, PreferredTextFitsItsHeight) {
    const Ref<SceneObject> label = SceneObject::Create("label", &canvas->Owner());
    // A height of 10 is too low for three lines at font size 20, so a height above 50 can come
    // only from the fit. The width of 200 has to stay as it is.
    label->AddComponent<RectLayout>()->SetSizeDelta({200, 10});
    const Ref<Text> text = label->AddComponent<Text>();
    const Ref<PreferredText> fit = text->Owner().AddComponent<PreferredText>();
    fit->freeText = text;
    text->fontSize = 20;
    // No step follows before the checks: the text and the new height must both be there when the
    // call returns.
    fit->ResetText("one\ntwo\nthree");
    EXPECT_EQ(text->GetText(), "one\ntwo\nthree");
    EXPECT_GT(text->Layout().Size().y, 50);
    EXPECT_EQ(text->Layout().Size().x, 200);
}

TEST_F(WidgetsTest, ALinkClickLogsTheLinksAndOpensNothing) {
    const Ref<SceneObject> label = SceneObject::Create("label", &canvas->Owner());
    label->AddComponent<RectLayout>()->SetSizeDelta({400, 100});
    label->AddComponent<Text>()->SetText(
        "see <link=rules>the rules</link> or <link=faq>help</link>");
    label->AddComponent<LinkOpener>();
    std::vector<std::string> lines;
    // Declared after `lines`, which it fills by reference, so that the tap is destroyed first.
    const Log::Tap tap([&](Log::Level, std::string_view line) {
        // Only this main thread's lines: the host's start-up may still log from others.
        if (line.starts_with("link") || line == "OnPointerClick") lines.emplace_back(line);
    });
    // Press and release go into separate frames. One click logs the ids of both links in the order
    // of the text, and the click itself last.
    Input().Press({640, 360});
    Step();
    Input().Release();
    Step();
    EXPECT_THAT(lines, testing::ElementsAre("linkId:rules", "linkId:faq", "OnPointerClick"))
        << "no camera, no hit test";
}

TEST_F(WidgetsTest, ScriptsAddEachControlByItsName) {
    for (const char* name : {"QN.JButton",
                             "Corvane.Scripts.Utility.PointerClick",
                             "Corvane.Scripts.Utility.PeltoDrag",
                             "Corvane.Scripts.Utility.PeltoUIDrag",
                             "Corvane.Scripts.Utility.PeltoScrollRect",
                             "Corvane.Scripts.Utility.PeltoDropDown",
                             "PeltoInputField",
                             "PeltoSlider",
                             "PeltoToggle",
                             "UIVertical",
                             "UIHorizontal",
                             "SuperScrollViewController",
                             "ListGridTableView",
                             "ListGridCell",
                             "UILayer",
                             "RadarMap",
                             "AnnularSlider",
                             "PeltoScrollView",
                             "GalleryUI",
                             "AutoAdsorptionScrollView",
                             "DelayDisplay",
                             "LinkOpener",
                             "TimelineItem",
                             "WayPoint",
                             "PreferredText"}) {
        // The name is pasted in as a Lua expression, so a dotted name must resolve through nested
        // tables. The canvas object arrives as `...`, and the new object gets its RectLayout
        // before the control.
        const std::string script =
            std::string(
                "local o = Engine.SceneObject.New('c'); o.transform:SetParent((...).transform)\n") +
            "o:AddComponent(Engine.RectLayout)\n" + "return o:AddComponent(" + name + ") ~= nil";
        EXPECT_TRUE(Lua<bool>(script, Ref<SceneObject>(&canvas->Owner()))) << name;
    }
    // Calling a method that does not exist must fail with a message that names both the type and
    // the method.
    EXPECT_THAT(LuaFailure("Engine.SceneObject.New('b'):AddComponent(QN.JButton):Nothing()"),
                testing::AllOf(testing::HasSubstr("JButton"), testing::HasSubstr("Nothing")));
    // The sum checks an entry of two enum tables at once. A missing entry would be nil, and the
    // addition would fail instead of giving 5.
    EXPECT_EQ(Lua<int>("return QN.JButton.ButtonState.PRESS + UILayer.UIType['自带摄像机_Canvas']"),
              5);
}

}  // namespace
