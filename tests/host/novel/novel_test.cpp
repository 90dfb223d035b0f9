/*
 * Plays small scripts through StorlitUtil as Lua would and checks what the player shows and what
 * Lua gets back. Init starts the story engine, Play enters novel mode with a table of variables,
 * and Advance and Tap move the text on. A chapter ends through the game-main command, which
 * captures the variables as results, resets the engine and lets go of resources. Static flags such
 * as StorlitUtil::PLAYING tell whether novel mode is on, also after a failure at either end.
 */
#include "novel_test.h"

#include "engine/story/camera_manager.h"
#include "engine/story/state_manager.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/selectable.h"
#include "host/novel/control_panels.h"
#include "host/novel/input_panels.h"

namespace {

using namespace Engine;
using namespace Testing;

// `path` is taken by value because the coroutine may be suspended after the caller's string has
// gone; a reference would dangle. `provider` has to outlive the task.
Task Load(Story::ResourceProvider* provider, std::string path) {
    co_await provider->LoadResource(path, TypeOf<TextAsset>());
}

TEST_F(NovelTest, AChapterTakesVariablesBranchesOnAChoiceAndReturnsItsResults) {
    Init();
    Play("chapter", "{PlayerName = 'Ann', Score = 1}");
    EXPECT_TRUE(StorlitUtil::PLAYING);
    auto& printer = Story::Runtime::Get<Story::UIManager>().GetUI<Story::TextPrinterUI>();
    Advance(2);
    EXPECT_EQ(printer.messageLabel->GetText(), "Hello, Ann.");
    Tap();
    Advance(2);
    EXPECT_EQ(printer.authorLabel->GetText(), "Mia");
    Tap();
    ASSERT_EQ(Choices().Buttons().size(), 2u);
    // The first choice leads to the path "left".
    Choices().Buttons()[0]->GetComponent<Button>()->onClick.Emit();
    // `results` stays nil until the callback given to Play has run, so this waits for the end of
    // the whole chapter.
    ASSERT_TRUE(StepUntil([&] { return !Lua("return results").IsNil(); }, 5));
    EXPECT_FALSE(StorlitUtil::PLAYING);
    EXPECT_EQ(Lua<std::string>("return results.Path"), "left");
    // Results come back as strings: Score went in as the number 1 and returns as "3".
    EXPECT_EQ(Lua<std::string>("return results.Score"), "3");
    EXPECT_EQ(Lua<std::string>("return results.PlayerName"), "Ann");
    EXPECT_FALSE(Story::Runtime::Get<Story::ScriptPlayer>().IsPlaying());
}

TEST_F(NovelTest, APlayersNameIsShownAsTextNeverReadAsMarkupOrVariables) {
    Init();
    // The name contains both a colour tag and a variable in braces. The text must show them as
    // they were typed: what is put in for {PlayerName} is not searched for variables again, and
    // the label does not read markup.
    Play("chapter", "{PlayerName = '<color=#FF0000>{Score}</color>', Score = 1}");
    Advance(2);
    const auto& printer = Story::Runtime::Get<Story::UIManager>().GetUI<Story::TextPrinterUI>();
    EXPECT_EQ(printer.messageLabel->GetText(), "Hello, <color=#FF0000>{Score}</color>.");
    EXPECT_FALSE(printer.messageLabel->richText);
}

TEST_F(NovelTest, ARefusedVariableStopsThePlayWithItsNameTypeAndValue) {
    Init();
    // A table cannot be a story variable. The error gives the variable's name and the Lua type,
    // and the play does not go on without it.
    Play("chapter", "{PlayerName = {}}");
    EXPECT_EQ(TakeErrors("设置变量PlayerName失败，值类型table"), 1);
    EXPECT_FALSE(StorlitUtil::PLAYING);

    Lua("Corvane.Storlit.StorlitUtil.Play('chapter', 'start', false, nil, function() end)");
    Step();
    EXPECT_EQ(TakeErrors("StorlitUtil.Play needs a table of variables"), 1);
    EXPECT_FALSE(StorlitUtil::PLAYING) << "no chapter without its variables";
}

TEST_F(NovelTest, APlayWithoutCallbackPlaysItsChapterAndReportsItsEnd) {
    Init();
    // The missing callback does not stop the chapter. It is reported once the chapter ends, and
    // the results can still be found in StorlitUtil::RESULTS.
    Lua("Corvane.Storlit.StorlitUtil.Play('chapter', 'start', false, {PlayerName = 'Ann'})");
    Step();
    EXPECT_TRUE(StorlitUtil::PLAYING);
    Lua("Corvane.Storlit.StorlitUtil.ExecuteCommand('@gameMain')");
    Step(3);
    EXPECT_EQ(TakeErrors("StorlitUtil.Play needs a callback"), 1);
    ASSERT_TRUE(StorlitUtil::RESULTS.has_value());
    EXPECT_EQ(*Find(*StorlitUtil::RESULTS, std::string("PlayerName")), "Ann");
}

TEST_F(NovelTest, APlayWithoutALabelStartsAtTheFirstLineOfItsScript) {
    // The label `later` is on the second line, so a start at a label and not at the top would skip
    // "First".
    AddScript("two", "First, {PlayerName}.\n*later\nLater.\n@gameMain");
    Init();
    auto& printer = Story::Runtime::Get<Story::UIManager>().GetUI<Story::TextPrinterUI>();
    // Lua source, not values: no label at all and an empty one must both mean the top of the
    // script.
    for (const char* label : {"nil", "''"}) {
        // The text of the round before is wiped, so that it cannot satisfy this round's checks;
        // `results` is set to nil below for the same reason.
        printer.messageLabel->SetText("");
        Lua(std::string("results = nil; Corvane.Storlit.StorlitUtil.Play('two', ") + label +
            ", false, {PlayerName = 'Ann'}, function(r) results = r end)");
        Advance(2);
        EXPECT_TRUE(StorlitUtil::PLAYING) << label;
        EXPECT_EQ(printer.messageLabel->GetText(), "First, Ann.") << label;
        Tap();
        Advance(2);
        EXPECT_EQ(printer.messageLabel->GetText(), "Later.") << label;
        Tap();
        ASSERT_TRUE(StepUntil([&] { return !Lua("return results").IsNil(); }, 5)) << label;
        EXPECT_FALSE(StorlitUtil::PLAYING);
    }
}

TEST_F(NovelTest, AChapterThatCannotStartLeavesNovelModeAsItFoundIt) {
    Init();
    Story::CameraManager& stage = Story::Runtime::Get<Story::CameraManager>();
    // A script that exists without the label, and a script that does not exist. The failures come
    // at different points of the start, and both must leave the flag and the stage off and the
    // callback uncalled.
    const std::pair<const char*, const char*> cases[] = {
        {"'chapter', 'nowhere'", "chapter: unknown label nowhere"},
        {"'absent', nil", "missing resource Scripts/absent"}};
    for (const auto& [arguments, message] : cases) {
        Lua(std::string("called = false; Corvane.Storlit.StorlitUtil.Play(") + arguments +
            ", false, {}, function() called = true end)");
        Step(2);
        EXPECT_EQ(TakeErrors(message), 1) << arguments;
        EXPECT_FALSE(StorlitUtil::PLAYING) << arguments;
        EXPECT_FALSE(stage.IsEnabled()) << arguments;
        EXPECT_FALSE(Lua<bool>("return called")) << arguments;
    }

    // Within a chapter, a `novel` that cannot start leaves novel mode on.
    Play("chapter", "{PlayerName = 'Ann'}");
    // Set so that a start which got too far would switch the player to autoplay; the check below
    // finds it still off.
    StorlitUtil::AUTOPLAY = true;
    Lua("Corvane.Storlit.StorlitUtil.ExecuteCommand('@novel ScriptName:chapter Label:nowhere')");
    Step(2);
    // Commands run from Lua are a script of their own, so the message names "generated script" and
    // its line before the cause.
    EXPECT_EQ(TakeErrors("generated script:1: chapter: unknown label nowhere"), 1);
    EXPECT_TRUE(StorlitUtil::PLAYING);
    EXPECT_TRUE(stage.IsEnabled());
    EXPECT_FALSE(Story::Runtime::Get<Story::ScriptPlayer>().AutoPlay());
    // A static flag, put back so that later tests do not inherit it.
    StorlitUtil::AUTOPLAY = false;
}

TEST_F(NovelTest, ASecondInitWarnsAndLetsTheStoryThatStartedPlay) {
    // The second call comes before the first has had a frame to finish. Both callbacks must still
    // run.
    Lua("inits = 0; for i = 1, 2 do Corvane.Storlit.StorlitUtil.Init(function() inits = inits + 1 "
        "end) end");
    ASSERT_TRUE(StepUntil([&] { return Lua<int>("return inits") == 2; }, 5));
    Play("chapter", "{PlayerName = 'Ann'}");
    const Story::StateManager* state = &Story::Runtime::Get<Story::StateManager>();
    Lua("Corvane.Storlit.StorlitUtil.Init(function() inits = inits + 1 end)");
    Step();
    EXPECT_EQ(Lua<int>("return inits"), 3);
    // Of three calls, the second and the third warn.
    EXPECT_EQ(Logged("StorlitUtil.Init: the story engine is started already"), 2);
    // The same address means that the state manager was not replaced under the chapter that is
    // playing.
    EXPECT_EQ(&Story::Runtime::Get<Story::StateManager>(), state) << "nothing was started again";
    EXPECT_TRUE(StorlitUtil::PLAYING) << "the chapter plays on";
    Advance(2);
    EXPECT_EQ(Story::Runtime::Get<Story::UIManager>()
                  .GetUI<Story::TextPrinterUI>()
                  .messageLabel->GetText(),
              "Hello, Ann.");
}

TEST_F(NovelTest, MistakesInAScriptNameTheScriptAndLine) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"bad1", "one\n@jump x", "bad1:2: unknown command jump"},
        {"bad2", "@goto nowhere", "bad2:1: unknown label nowhere"},
        {"bad3", "@set X Colour:red", "bad3:1: set has no parameter Colour"},
        {"bad4", "*start\n\n@char Alice", "bad4:3: missing resource Characters/Alice/Default"}};
    for (const auto& [name, text, message] : cases) AddScript(name, text);
    Init();
    for (const auto& [name, text, message] : cases) {
        Play(name);
        Advance(1);
        EXPECT_EQ(TakeErrors(message), 1) << text;
        // Leaves novel mode, so that the next script starts from a clean state.
        Lua("Corvane.Storlit.SwitchToGameMainMode.Create():ExecuteAsync():Start()");
        Step(3);
    }
}

TEST_F(NovelTest, AScriptThatLoopsWithoutWaitingLetsTheFrameGoOn) {
    Init();
    // No command in the loop waits for anything, so it is the player that must give the frame
    // back; otherwise Step would not return.
    AddScript("loop", "*start\n@set N Add:1\n@goto start");
    Play("loop");
    const int before = Time::FrameCount();
    Step(3);
    EXPECT_EQ(Time::FrameCount(), before + 3);
    // Many rounds fit into a frame: a player that ran a single command in each would be nowhere
    // near 1000 by now.
    EXPECT_GT(Lua<double>("return Engine.Story.GetVariable('N')"), 1000);
}

TEST_F(NovelTest, ExecuteCommandCanEndAChapterThatIsPlaying) {
    Init();
    Play("chapter", "{PlayerName = 'Ann'}");
    // Lua turns the escaped \n into a line break, so two commands run: the first sets a result and
    // the second ends the chapter.
    Lua("Corvane.Storlit.StorlitUtil.ExecuteCommand('@set Path Value:lua\\n@gameMain')");
    ASSERT_TRUE(StepUntil([&] { return !Lua("return results").IsNil(); }, 5));
    EXPECT_EQ(Lua<std::string>("return results.Path"), "lua");
    EXPECT_EQ(Lua<std::string>("return results.PlayerName"), "Ann") << "captured before the reset";
}

TEST_F(NovelTest, GameMainReleasesAllButTheKeptPrefixes) {
    // Two paths under prefixes that are kept and two that are not. "ui/lower" differs from
    // "UI/panel" in case, which is enough for it to be released.
    for (const char* path : {"Scripts/extra", "UI/panel", "ui/lower", "Backgrounds/Main/Room"}) {
        const Ref<TextAsset> asset = Make<TextAsset>();
        table->resources.push_back(
            {path, path, "", "Engine.TextAsset", std::string("Assets/") + path});
        Put(std::string("Assets/") + path, asset);
    }
    Init();
    Play("chapter", "{PlayerName = 'Ann'}");
    auto* provider = Story::Runtime::Get<Story::ResourceProviderManager>().GetProvider(
        std::string(AR::AssignedResourceProvider::typeKey));
    for (const char* path : {"Scripts/extra", "UI/panel", "ui/lower", "Backgrounds/Main/Room"}) {
        // Loaded while the chapter plays, so that the provider holds them when the switch to the
        // game comes.
        StartTask(Load(provider, path));
    }
    Lua("Corvane.Storlit.SwitchToGameMainMode.Create():ExecuteAsync():Start()");
    ASSERT_TRUE(StepUntil([&] { return !StorlitUtil::PLAYING; }, 5));
    // Resources are loaded by path but released by address, hence the "Assets/" in front.
    EXPECT_EQ(Lua<std::string>("return table.concat(released, ',')"),
              "Assets/ui/lower,Assets/Backgrounds/Main/Room");
    EXPECT_TRUE(provider->IsLoaded("Scripts/chapter"));
    EXPECT_TRUE(provider->IsLoaded("UI/panel"));
}

TEST_F(NovelTest, APanelsHookCanEndTheChapterFromInsideItsClick) {
    // Built dormant, so the components and the button reference are complete before the panel is
    // activated.
    const Ref<SceneObject> panel = SceneObject::CreateDormant("Ask", TypeOf<RectLayout>());
    panel->AddComponent<Corvane::Storlit::CommonStorlitLuaUI>();
    const Ref<SceneObject> confirm = SceneObject::Create("Confirm", panel.Get());
    confirm->AddComponent<RectLayout>();
    confirm->AddComponent<Image>();
    panel->AddComponent<Corvane::Storlit::InputPlayerNameUI>()->confirmButton =
        confirm->AddComponent<Corvane::QN::JButton>();
    table->resources.push_back(
        {"ask", "UI/Ask", "UI", "Engine.SceneObject", "Assets/Ask.template"});
    Put("Assets/Ask.template", panel);
    // The configuration asset is changed before Init, so that the story engine knows the panel
    // when it starts.
    Lua<Ref<Object>>("return loaded[...]", std::string(AR::PeltoConfigurationProvider::pathPrefix) +
                                               "UIConfiguration.asset")
        .As<Story::UIConfiguration>()
        ->uis = {"UI/Ask"};
    // The script waits at the panel. If it went on after the click, it would set After, and that
    // would show in the results.
    AddScript("ask", "*start\n@panel Ask Wait:true\n@set After Value:1");
    // The hook starts the reset while the click that called it is still being handled.
    Lua("Corvane.Storlit.InputPlayerNameUI.ON_CONFIRM_BUTTON_CLICK = function() "
        "Corvane.Storlit.SwitchToGameMainMode.Create():ExecuteAsync():Start() end");
    Init();
    Play("ask", "{PlayerName = 'Ann'}");
    Story::CustomUI& ask = *Story::Runtime::Get<Story::UIManager>().FindUI("Ask");
    ASSERT_TRUE(StepUntil([&] { return ask.IsVisible(); }, 2));
    // The button is reached through PARENT, the panel in use; `confirm` belongs to the template
    // built above.
    Corvane::Storlit::InputPlayerNameUI::PARENT->Owner()
        .FindChild("Confirm")
        ->GetComponent<Corvane::QN::JButton>()
        ->InvokeOnclick();
    ASSERT_TRUE(StepUntil([&] { return !Lua("return results").IsNil(); }, 5));
    EXPECT_EQ(Lua<std::string>("return results.PlayerName"), "Ann");
    EXPECT_TRUE(Lua("return results.After").IsNil()) << "the script went no further";
    // `ask` was fetched before the reset and is still valid here: the panel is hidden, not
    // destroyed.
    EXPECT_FALSE(ask.IsVisible()) << "the reset hid the panel";
}

TEST_F(NovelTest, AGameMainThatFailsStillGivesLuaControlBack) {
    // A background is not under a kept prefix, so the end of the chapter has to release it, and
    // for that it needs the table that is taken away below.
    table->resources.push_back(
        {"room", "Backgrounds/Main/room", "", "Engine.TextAsset", "Assets/room"});
    Put("Assets/room", Make<TextAsset>());
    Init();
    Play("chapter", "{PlayerName = 'Ann'}");
    StartTask(Load(Story::Runtime::Get<Story::ResourceProviderManager>().GetProvider(
                       std::string(AR::AssignedResourceProvider::typeKey)),
                   "Backgrounds/Main/room"));
    // Removed after the background was loaded, so that the failure happens in the release and not
    // in the load.
    Lua("loaded[...] = nil", std::string(AR::AssignedResources::GAME_FRAMEWORK_RESOURCES_PATH));
    Lua("Corvane.Storlit.StorlitUtil.ExecuteCommand('@gameMain')");
    Step(3);
    EXPECT_EQ(TakeErrors("AssignedResources: no table"), 1) << "the background cannot be let go of";
    // The error is logged, but novel mode is left all the same; otherwise the game would stay
    // locked in a chapter that has ended.
    EXPECT_FALSE(StorlitUtil::PLAYING);
}

}  // namespace
