/*
 * Tests the host's story panels: the control bar, a UI driven by Lua, backlog rows, the loading
 * panel and the input panels. PanelTest starts the story in its constructor, and most tests then
 * build a panel asleep, set its fields and wake it, because the wake is when hooks are read and
 * buttons bound. Hooks write to a Lua log that the tests compare as one string. LoadingPanelTest
 * leaves the start to its tests, since its panel must be listed in the UI configuration
 * beforehand, and judges the result by pixels read back frame by frame.
 */
#include "engine/device/screen.h"
#include "engine/motion/animator.h"
#include "engine/render/capture.h"
#include "engine/story/camera_manager.h"
#include "engine/story/state_manager.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/selectable.h"
#include "engine/toolkit/text.h"
#include "engine/toolkit/ui_input.h"
#include "host/novel/control_panels.h"
#include "host/novel/input_panels.h"
#include "host/novel/loading_panel.h"
#include "novel_test.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace Corvane::Storlit;

/// The story started, a Lua `log`, and a way to build a panel before it wakes.
class PanelTest : public NovelTest {
protected:
    // The story starts before any panel is built, because panels attach themselves to its
    // services: the control bar follows the script player and the loading panel the state manager.
    PanelTest() {
        Init();
        Lua("heard = ''; function log(t) heard = heard .. t .. ' ' end");
    }
    // Reading also empties the log, so a check sees just what was logged since the last one. An
    // entry is followed by a space, which is why the expected strings end in one.
    std::string Heard() { return Lua<std::string>("local h = heard; heard = ''; return h"); }

    /// An inactive object named `name`, to wake with `SetActive(true)` once it is set up.
    static Ref<SceneObject> Dormant(const char* name) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        // Switched off before any component is added, so that a component does not wake until its
        // fields are filled in.
        object->SetActive(false);
        return object;
    }
    /// An awake loading panel with a background, whose fades take 0.2 s.
    static Ref<CustomLoadingPanel> LoadingPanel() {
        // The tests read a CanvasGroup that is not added here; it comes with the panel component.
        const Ref<SceneObject> object = Dormant("Loading");
        const Ref<CustomLoadingPanel> panel = object->AddComponent<CustomLoadingPanel>();
        panel->fadeTime = 0.2f;
        panel->background = SceneObject::Create("Background", object.Get());
        object->SetActive(true);
        return panel;
    }
    static Ref<Button> AddButton(SceneObject& parent, const char* name) {
        return SceneObject::Create(name, &parent)->AddComponent<Button>();
    }
};

TEST_F(PanelTest, TheControlBarCallsTheHooksOfItsWakeAndTheExpandHookOfEachClick) {
    // OnInit runs inside the wake and before the button hooks are read, so the hooks it sets are
    // the ones the buttons receive.
    Lua(R"(
        local P = Corvane.Storlit.CommonControlPanel
        GlobalStorlitUtil = {OnInit = function(panel)
            log('init:' .. panel.name)
            P.ON_SKIP_BUTTON_CLICK = function() log('skip1') end
            P.ON_AUTO_BUTTON_CLICK = function() log('auto') end
            P.ON_LOG_BUTTON_CLICK = function() log('log') end
            P.ON_EXPAND_BUTTON_CLICK = function(o) log('expand1:' .. o.name) end
        end})");
    const Ref<SceneObject> object = Dormant("Bar");
    object->AddComponent<Animator>();
    const Ref<CommonControlPanel> panel = object->AddComponent<CommonControlPanel>();
    // The loop fills the panel's fields through their addresses. The first element spells out the
    // pair type, and the other braces take theirs from it.
    for (auto [slot, name] : {std::pair{&panel->skipButton, "Skip"},
                              {&panel->autoButton, "Auto"},
                              {&panel->hideButton, "Hide"},
                              {&panel->logButton, "Log"},
                              {&panel->expandButton, "Expand"}}) {
        *slot = AddButton(*object, name);
    }
    panel->autoOff = SceneObject::Create("Off", object.Get());
    panel->autoOn = SceneObject::Create("On", object.Get());
    object->SetActive(true);
    EXPECT_EQ(Heard(), "init:Bar ");
    EXPECT_FALSE(object->GetComponent<Animator>()->keepAnimatorStateOnDisable);
    // Auto play is off at the wake, so the Off mark is shown and the On mark hidden, although both
    // objects were created active.
    EXPECT_TRUE(panel->autoOff->ActiveSelf());
    EXPECT_FALSE(panel->autoOn->ActiveSelf());

    // Replacing two hooks after the wake tells the two kinds of binding apart. Skip still logs
    // "skip1", as its function was taken at the wake, while expand logs "expand2", as its function
    // is looked up at the click.
    Lua(R"(
        local P = Corvane.Storlit.CommonControlPanel
        P.ON_SKIP_BUTTON_CLICK = function() log('skip2') end
        P.ON_EXPAND_BUTTON_CLICK = function(o) log('expand2:' .. o.name) end)");
    // Hide is left out because no hook was set for it; its click is expected to fail and is
    // checked on its own below.
    for (const Ref<Button>& button :
         {panel->skipButton, panel->autoButton, panel->logButton, panel->expandButton}) {
        button->onClick.Emit();
    }
    EXPECT_EQ(Heard(), "skip1 auto log expand2:Bar ");
    EXPECT_THAT(FailureOf([&] { panel->hideButton->onClick.Emit(); }),
                testing::HasSubstr("not set"));

    // The marks swap during this call, with no frame in between, so they follow the script
    // player's change directly.
    Story::Runtime::Get<Story::ScriptPlayer>().SetAutoPlay(true);
    EXPECT_FALSE(panel->autoOff->ActiveSelf());
    EXPECT_TRUE(panel->autoOn->ActiveSelf());
}

TEST_F(PanelTest, AControlBarWithoutAnAnimatorFailsAfterBindingItsButtons) {
    Lua("GlobalStorlitUtil = {OnInit = function() Corvane.Storlit.CommonControlPanel"
        ".ON_SKIP_BUTTON_CLICK = function() log('skip') end end}");
    const Ref<SceneObject> object = Dormant("Bar");
    const Ref<CommonControlPanel> panel = object->AddComponent<CommonControlPanel>();
    for (Ref<Button>* slot : {&panel->skipButton, &panel->autoButton, &panel->hideButton,
                              &panel->logButton, &panel->expandButton}) {
        *slot = AddButton(*object, "Button");
    }
    panel->autoOn = SceneObject::Create("On", object.Get());
    object->SetActive(true);
    // The wake binds the buttons before it asks for the animator. It therefore reports one error,
    // and yet the skip button already has its hook.
    EXPECT_EQ(TakeErrors("needs an animator"), 1);
    panel->skipButton->onClick.Emit();
    EXPECT_EQ(Heard(), "skip ");
    Story::Runtime::Get<Story::ScriptPlayer>().SetAutoPlay(true);
    EXPECT_TRUE(panel->autoOn->ActiveSelf()) << "the marks do not follow";
}

TEST_F(PanelTest, ALuaUICallsItsFunctionsAtWakeAndAtEachShowAndHide) {
    // The functions are looked up by `typeName`, not by object name: the object is called MenuUI
    // but gets the functions under Menu, and receives itself as the argument. The entry under
    // Other must stay silent.
    Lua(R"(
        local U = Corvane.Storlit.CommonStorlitLuaUI
        U.AWAKE_FUNCTIONS.Menu = function(o) log('awake:' .. o.name) end
        U.VISIBLE_FUNCTIONS.Menu = function() log('shown') end
        U.NO_VISIBLE_FUNCTIONS.Menu = function() log('hidden') end
        U.VISIBLE_FUNCTIONS.Other = function() log('other') end)");
    const Ref<SceneObject> object = Dormant("MenuUI");
    object->AddComponent<CommonStorlitLuaUI>()->typeName = "Menu";
    object->SetActive(true);
    const Ref<CommonStorlitLuaUI> ui = object->GetComponent<CommonStorlitLuaUI>();
    // Two rounds show that the functions run again at later changes, not just at the first.
    for (bool visible : {true, false, true, false}) ui->SetVisibility(visible);
    EXPECT_EQ(Heard(), "awake:MenuUI shown hidden shown hidden ");
}

TEST_F(PanelTest, NarrationInTheBacklogIsTintedToItsEnd) {
    // The view is handed no labels, so it has to find these two children itself; both exist before
    // it is added.
    const Ref<SceneObject> row = SceneObject::Create("Row");
    const Ref<Text> label = SceneObject::Create("Text", row.Get())->AddComponent<Text>();
    SceneObject::Create("Author", row.Get())->AddComponent<Text>();
    const Ref<CustomBacklogMessage> view = row->AddComponent<CustomBacklogMessage>();
    // An empty author marks narration. The message gets an opening colour tag with no closing one,
    // so the tint runs to the end, while the label holds the bare text and takes the tint as its
    // own colour: 0xD4 is 212, and 212 / 255 is about 0.83 for red.
    view->Initialize({"It rains.", "", {}, {"chapter", 3, 4}});
    EXPECT_EQ(view->Message(), "<color=#D4A07A>It rains.");
    EXPECT_EQ(label->GetText(), "It rains.");
    EXPECT_EQ(label->GetColor(), (Color{0xD4 / 255.f, 0xA0 / 255.f, 0x7A / 255.f, 1}))
        << "tinted to the end";
    EXPECT_EQ(view->RollbackSpot().lineNumber, 4);
    // The same row is filled a second time, now with an author. The tint must go back to white,
    // and the tags inside the message are shown as plain characters because rich text is off.
    view->Initialize({"Hi, <color=#FF0000>Ann</color>.", "Mia", {}, {}});
    EXPECT_EQ(view->Message(), "Hi, <color=#FF0000>Ann</color>.");
    EXPECT_EQ(view->Author(), "Mia");
    EXPECT_EQ(label->GetText(), "Hi, <color=#FF0000>Ann</color>.") << "a name is never markup";
    EXPECT_FALSE(label->richText);
    EXPECT_EQ(label->GetColor(), (Color{1, 1, 1, 1}));
}

TEST_F(PanelTest, TheLoadingPanelFollowsTheOverlayOfEachEventAndOnlyWhileEnabled) {
    const Ref<CustomLoadingPanel> panel = LoadingPanel();
    SceneObject& object = panel->Owner();
    Story::StateManager& state = Story::Runtime::Get<Story::StateManager>();
    const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();

    // With the overlay set, the show is immediate and leaves the background off, so that the
    // picture behind stays visible.
    StorlitUtil::OVERLAY = true;
    state.onGameLoadStarted.Emit();
    EXPECT_EQ(group->alpha, 1) << "at once";
    EXPECT_FALSE(panel->background->ActiveSelf());
    // The overlay is changed between the show and the hide to prove that the hide reads it afresh.
    // It takes the full-screen path, so alpha is still 1 right after the event and falls during
    // the frames that follow.
    StorlitUtil::OVERLAY = false;
    state.onGameLoadFinished.Emit();
    EXPECT_EQ(group->alpha, 1) << "a full-screen hide waits for its show, here none";
    Step(20);
    EXPECT_EQ(group->alpha, 0) << "the hide follows the overlay of its own moment";

    // The panel is already hidden here, so a reset event that still reached it would make it
    // visible again.
    object.SetActive(false);
    state.onResetStarted.Emit();
    EXPECT_FALSE(panel->IsVisible()) << "a disabled panel does not listen";
}

TEST_F(PanelTest, ALoadingPanelShownAgainWhileItFadesInIsSeenWholeBeforeItFadesOut) {
    const Ref<CustomLoadingPanel> panel = LoadingPanel();
    Story::StateManager& state = Story::Runtime::Get<Story::StateManager>();
    const Ref<CanvasGroup> group = panel->Owner().GetComponent<CanvasGroup>();
    // Start and finish arrive in the same frame, so a hide is requested while its show has barely
    // begun. The second round comes one frame later, when the first fade of 0.2 s is still under
    // way.
    for (int reset = 0; reset < 2; ++reset) {
        state.onResetStarted.Emit();
        state.onResetFinished.Emit();
        Step();
    }
    // The peak is tracked because a final alpha of 0 would also hold for a panel that never became
    // opaque.
    float highest = 0;
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        highest = std::max(highest, group->alpha);
    }
    EXPECT_EQ(highest, 1) << "the first hide does not cut the second show short";
    EXPECT_EQ(group->alpha, 0);
}

/// The story with a loading screen among its UIs, over a game screen of its own: a dark blue
/// background with a white box in the middle, over green.
class LoadingPanelTest : public NovelTest {
protected:
    using Pixel = std::array<int, 3>;
    static constexpr int width = 320, height = 180;
    // These are the colours set below times 255: 0.2, 0.6, 0.3 gives 51, 153, 76.5 and 0.1, 0.2,
    // 0.9 gives 25.5, 51, 229.5. White is the colour of an image that sets none, as the box does.
    static constexpr Pixel green{51, 153, 76}, blue{26, 51, 230}, white{255, 255, 255};

    LoadingPanelTest() {
        Screen::SetSize(width, height);
        // The UI input is given the same size as the screen, so that layout and the pixels read
        // back agree.
        UiInput::Manual().screenSize = {float(width), float(height)};
        const Ref<SceneObject> game = SceneObject::Create("Game");
        game->AddComponent<Canvas>();
        game->AddComponent<Image>()->SetColor({0.2f, 0.6f, 0.3f, 1});

        const Ref<SceneObject> panel = SceneObject::CreateDormant("Loading", TypeOf<RectLayout>());
        Cover(*panel);
        const Ref<SceneObject> background = SceneObject::Create("Background", panel.Get());
        Cover(*background);
        background->AddComponent<Image>()->SetColor({0.1f, 0.2f, 0.9f, 1});
        const Ref<SceneObject> box = SceneObject::Create("Box", panel.Get());
        // The side sample lies 80 pixels left of the middle, so the box must be drawn less than
        // 160 pixels wide to miss it; its 400 units are therefore not screen pixels.
        box->AddComponent<RectLayout>()->SetSizeDelta({400, 400});
        box->AddComponent<Image>();
        const Ref<CustomLoadingPanel> loading = panel->AddComponent<CustomLoadingPanel>();
        loading->fadeTime = 0.2f;
        loading->background = background;
        table->resources.push_back(
            {"loading", "UI/Loading", "UI", "Engine.SceneObject", "Assets/Loading.template"});
        Put("Assets/Loading.template", panel);
        // The base constructor has already put this configuration into `loaded`. It is edited in
        // place, and must be before Init, because the story works on copies made at its start.
        Lua<Ref<Object>>(
            "return loaded[...]",
            std::string(AR::PeltoConfigurationProvider::pathPrefix) + "UIConfiguration.asset")
            .As<Story::UIConfiguration>()
            ->uis = {"UI/Loading"};
    }

    static void Cover(SceneObject& object) {
        // Anchors in opposite corners with a size delta of zero stretch the object over its
        // parent, whatever the parent's size. The layout may exist already, as on the panel, or be
        // missing, as on the background.
        const Ref<RectLayout> layout = object.GetOrAddComponent<RectLayout>();
        layout->SetAnchorMin({0, 0});
        layout->SetAnchorMax({1, 1});
        layout->SetSizeDelta({0, 0});
    }
    static bool Near(Pixel a, Pixel b) {
        for (int i = 0; i < 3; ++i) {
            // The margin absorbs rounding when colours are stored: a channel of 26 matches 29 but
            // not 30.
            if (std::abs(a[i] - b[i]) > 3) return false;
        }
        return true;
    }
    /// What the screen showed at the end of the frame: at its middle, and half way to its left
    /// edge.
    struct Shot {
        Pixel middle, side;
        bool stageDrawn;
    };
    static Shot Frame() {
        Step();
        const Bitmap screen = ScreenCapture::Read();
        const auto at = [&](int x, int y) {
            // Pixels are four bytes each, row after row, and the fourth is dropped. On a screen
            // 320 wide, the point (160, 90) starts at byte (90 * 320 + 160) * 4 = 115840.
            const auto* p = reinterpret_cast<const std::uint8_t*>(screen.pixels.data()) +
                            (std::size_t(y) * screen.width + x) * 4;
            return Pixel{p[0], p[1], p[2]};
        };
        return {at(width / 2, height / 2), at(width / 4, height / 2),
                Story::Runtime::Get<Story::CameraManager>().IsEnabled()};
    }
    /// Ends the chapter in play as its script would, and gives the frames that follow.
    std::vector<Shot> EndChapter(int frames) {
        // No frame passes between the command and the first shot, so even a state that lasts a
        // single frame is caught.
        Lua("Corvane.Storlit.StorlitUtil.ExecuteCommand('@gameMain')");
        std::vector<Shot> shots;
        for (int frame = 0; frame < frames; ++frame) shots.push_back(Frame());
        return shots;
    }
    void PlayChapter(bool overlay) {
        Lua(std::string("done = false; Corvane.Storlit.StorlitUtil.Play('chapter', 'start', ") +
            (overlay ? "true" : "false") + ", {PlayerName = 'Ann'}, function() done = true end)");
        Advance(0.5);
        // The chapter must still be running after half a second, waiting at its first line, or
        // there would be nothing for EndChapter to end.
        ASSERT_TRUE(StorlitUtil::PLAYING);
    }
};

TEST_F(LoadingPanelTest, AFullScreenPanelIsSeenWholeOverTheGameBeforeItFadesAndAnOverlaysOnce) {
    Init();
    PlayChapter(false);
    std::vector<Shot> shots = EndChapter(40);
    EXPECT_TRUE(Lua<bool>("return done"));
    // The stage must be off as well: a covered screen while the story still draws would not prove
    // that the panel hides the change to the game.
    const auto whole = std::find_if(shots.begin(), shots.end(), [](const Shot& shot) {
        return !shot.stageDrawn && Near(shot.side, blue) && Near(shot.middle, white);
    });
    ASSERT_NE(whole, shots.end()) << "the panel covers the screen, the chapter over";
    // The search begins at the whole frame, so a blend seen while the panel was still fading in
    // does not count. The green channel then climbs from blue's 51 towards 153.
    const auto fading = std::find_if(whole, shots.end(), [](const Shot& shot) {
        return !Near(shot.side, blue) && !Near(shot.side, green);
    });
    ASSERT_NE(fading, shots.end()) << "then it fades";
    EXPECT_GT(fading->side[1], blue[1]) << "to the game's green";
    EXPECT_TRUE(Near(shots.back().side, green) && Near(shots.back().middle, green))
        << "and the game screen shows";

    PlayChapter(true);
    EXPECT_TRUE(Near(Frame().side, green)) << "an overlay chapter is seen over the game";
    shots = EndChapter(10);
    // The overlay panel has no background, so it shows as a white middle with the game's green
    // beside it. Exactly one such frame is expected: the show and the hide are both immediate.
    const auto count = std::count_if(shots.begin(), shots.end(), [](const Shot& shot) {
        return Near(shot.middle, white) && Near(shot.side, green);
    });
    EXPECT_EQ(count, 1) << "the box alone, switched on and off, is drawn once";
    EXPECT_TRUE(Near(shots.back().middle, green));
}

TEST_F(LoadingPanelTest, TheStoryStartsAgainUnderItsLoadingPanel) {
    Init();
    PlayChapter(false);
    EndChapter(2);
    ASSERT_TRUE(StepUntil([&] { return Lua<bool>("return done"); }, 5));
    // The panel of the first start is disabled while the services it listens to are there.
    StartTask(Story::Runtime::Initialize(std::make_shared<AR::PeltoConfigurationProvider>()));
    ASSERT_TRUE(StepUntil([] { return Story::Runtime::IsInitialized(); }, 5));
    Step(2);
    PlayChapter(false);
    // Blue is the panel's background, so finding it shows that the panel made by the second start
    // hears the events of the new services.
    const std::vector<Shot> shots = EndChapter(40);
    EXPECT_TRUE(std::any_of(shots.begin(), shots.end(),
                            [](const Shot& shot) { return Near(shot.side, blue); }));
    EXPECT_TRUE(Lua<bool>("return done"));
}

TEST_F(PanelTest, AnInputPanelCallsTheHookOfItsWakeAfterWhatItsButtonDidBefore) {
    Lua("Corvane.Storlit.InputPlayerNameUI.ON_CONFIRM_BUTTON_CLICK = function(o) log('first:' .. "
        "o.name) end");
    const auto make = [this](const char* name) {
        const Ref<SceneObject> object = Dormant(name);
        const Ref<SceneObject> confirm = SceneObject::Create("Confirm", object.Get());
        confirm->AddComponent<RectLayout>();
        confirm->AddComponent<Image>();
        const Ref<Corvane::QN::JButton> button = confirm->AddComponent<Corvane::QN::JButton>();
        // The button has a handler of its own before the panel wakes, so the test can tell whether
        // the wake keeps it and in which order the two run.
        button->OnClick = Lua<LuaFunction>("return function() log('before') end");
        object->AddComponent<InputPlayerNameUI>()->confirmButton = button;
        object->SetActive(true);
        return button;
    };
    // Each panel wakes under a different hook and both are clicked afterwards. The first still
    // calls "first", so the hook is taken at the wake. Its argument is the confirm button's
    // object, not the panel's, hence the name Confirm.
    const Ref<Corvane::QN::JButton> first = make("One");
    Lua("Corvane.Storlit.InputPlayerNameUI.ON_CONFIRM_BUTTON_CLICK = function(o) log('second:' .. "
        "o.name) end");
    const Ref<Corvane::QN::JButton> second = make("Two");
    first->InvokeOnclick();
    Step();
    second->InvokeOnclick();
    EXPECT_EQ(Heard(), "before first:Confirm before second:Confirm ");
    // PARENT belongs to the class, not to one panel: with both awake it names the later one.
    EXPECT_EQ(Lua<std::string>("return Corvane.Storlit.InputPlayerNameUI.PARENT.sceneObject.name"),
              "Two");
    EXPECT_TRUE(Lua("return Corvane.Storlit.SelectGenderUI.ON_CONFIRM_BUTTON_CLICK").IsNil())
        << "each class has its own hooks";
}

}  // namespace
