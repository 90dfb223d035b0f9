#include "engine/assets/asset.h"
#include "engine/base/type.h"
#include "engine/story/choice_ui.h"
#include "engine/story/input_manager.h"
#include "engine/story/runtime.h"
#include "engine/story/script_player.h"
#include "engine/story/text_printer_ui.h"
#include "engine/story/ui_manager.h"
#include "engine/toolkit/selectable.h"
#include "host/core/lua_manager.h"
#include "host/novel/assigned_resources.h"
#include "host/novel/configuration_provider.h"
#include "host/novel/storlit_util.h"
#include "support/host/host_test.h"

namespace {

using namespace Engine;
using Corvane::Storlit::StorlitUtil;
namespace AR = Corvane::AssignedResources;

constexpr std::string_view chapter = R"(# a chapter
*start
Hello, {PlayerName}.
Mia: Left or right?
@choice "Left" Goto:left Set:"Path=left"
@choice "Right" Goto:right Set:"Path=right"
*left
@set Score Add:2
@gameMain
*right
@gameMain
)";

/// The started host with a Lua `Game.HostraLoadResource` that serves `loaded` by asset path and
/// notes releases in `released`, the story's configuration at its paths and a table that maps
/// "Scripts/NAME" to "Assets/NAME.txt".
Task Load(Story::ResourceProvider* provider, std::string path) {
    co_await provider->LoadResource(path, TypeOf<TextAsset>());
}

class NovelTest : public Testing::HostTest {
protected:
    NovelTest() {
        OpenPackage({{"lua/Main.lua", "function Main() end"}});
        StartHost();
        Manager().InitStart();
        Lua("loaded, released, loads = {}, {}, {}; Game = {"
            "HostraLoadResource = function(p) loads[#loads + 1] = p; return loaded[p] end,"
            "HostraUnLoadResource = function(p) released[#released + 1] = p end}");
        for (const Type* type : Story::ConfigurationTypes()) {
            Put(std::string(AR::PeltoConfigurationProvider::pathPrefix) +
                    std::string(type->ShortName()) + ".asset",
                Ref<Object>(type->Create()));
        }
        table = Make<AR::AssignedResources>();
        Put(std::string(AR::AssignedResources::GAME_FRAMEWORK_RESOURCES_PATH), table);
        AddScript("chapter", chapter);
    }
    void TearDown() override {
        StorlitUtil::PLAYING = false;
        HostTest::TearDown();
    }

    void Put(const std::string& path, Ref<Object> object) {
        Lua("local p, o = ...; loaded[p] = o", path, object);
    }
    void AddScript(const std::string& name, std::string_view text) {
        const Ref<TextAsset> asset = Make<TextAsset>();
        asset->bytes = std::string(text);
        table->resources.push_back(
            {name, "Scripts/" + name, "Scripts", "Engine.TextAsset", "Assets/" + name + ".txt"});
        Put("Assets/" + name + ".txt", asset);
    }
    void Init() {
        Lua("ready = false; Corvane.Storlit.StorlitUtil.Init(function() ready = true end)");
        ASSERT_TRUE(StepUntil([&] { return Lua<bool>("return ready"); }, 5));
    }
    void Play(const std::string& script, const std::string& variables = "{}") {
        Lua("results = nil; Corvane.Storlit.StorlitUtil.Play('" + script + "', 'start', false, " +
            variables + ", function(r) results = r end)");
        Step();
    }
    static void Tap() {
        Story::Runtime::Get<Story::InputManager>().RequestContinue();
        Step();
    }
    static Story::ChoiceUI& Choices() {
        return Story::Runtime::Get<Story::UIManager>().GetUI<Story::ChoiceUI>();
    }

    Ref<AR::AssignedResources> table;
};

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
    Choices().Buttons()[0]->GetComponent<Button>()->onClick.Emit();
    ASSERT_TRUE(StepUntil([&] { return !Lua("return results").IsNil(); }, 5));
    EXPECT_FALSE(StorlitUtil::PLAYING);
    EXPECT_EQ(Lua<std::string>("return results.Path"), "left");
    EXPECT_EQ(Lua<std::string>("return results.Score"), "3");
    EXPECT_EQ(Lua<std::string>("return results.PlayerName"), "Ann");
    EXPECT_FALSE(Story::Runtime::Get<Story::ScriptPlayer>().IsPlaying());
}

TEST_F(NovelTest, APlayersNameIsShownAsTextNeverReadAsMarkupOrVariables) {
    Init();
    Play("chapter", "{PlayerName = '<color=#FF0000>{Score}</color>', Score = 1}");
    Advance(2);
    const auto& printer = Story::Runtime::Get<Story::UIManager>().GetUI<Story::TextPrinterUI>();
    EXPECT_EQ(printer.messageLabel->GetText(), "Hello, <color=#FF0000>{Score}</color>.");
    EXPECT_FALSE(printer.messageLabel->richText);
}

TEST_F(NovelTest, ARefusedVariableStopsThePlayWithItsNameTypeAndValue) {
    Init();
    Play("chapter", "{PlayerName = {}}");
    EXPECT_EQ(TakeErrors("设置变量PlayerName失败，值类型table"), 1);
    EXPECT_FALSE(StorlitUtil::PLAYING);
}

TEST_F(NovelTest, MistakesInAScriptNameTheScriptAndLine) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"bad1", "one\n@jump x", "bad1:2: unknown command jump"},
        {"bad2", "@goto nowhere", "bad2:1: unknown label nowhere"},
        {"bad3", "@set X Colour:red", "bad3:1: has no parameter Colour"},
        {"bad4", "*start\n\n@char Alice", "bad4:3: missing resource Characters/Alice/Default"}};
    for (const auto& [name, text, message] : cases) AddScript(name, text);
    Init();
    for (const auto& [name, text, message] : cases) {
        Play(name);
        Advance(1);
        EXPECT_EQ(TakeErrors(message), 1) << text;
        Lua("Corvane.Storlit.SwitchToGameMainMode.Create():ExecuteAsync():Start()");
        Step(3);
    }
}

TEST_F(NovelTest, AScriptThatLoopsWithoutWaitingLetsTheFrameGoOn) {
    Init();
    AddScript("loop", "*start\n@set N Add:1\n@goto start");
    Play("loop");
    const int before = Time::FrameCount();
    Step(3);
    EXPECT_EQ(Time::FrameCount(), before + 3);
    EXPECT_GT(Lua<double>("return Engine.Story.GetVariable('N')"), 1000);
}

TEST_F(NovelTest, ExecuteCommandCanEndAChapterThatIsPlaying) {
    Init();
    Play("chapter", "{PlayerName = 'Ann'}");
    Lua("Corvane.Storlit.StorlitUtil.ExecuteCommand('@set Path Value:lua\\n@gameMain')");
    ASSERT_TRUE(StepUntil([&] { return !Lua("return results").IsNil(); }, 5));
    EXPECT_EQ(Lua<std::string>("return results.Path"), "lua");
    EXPECT_EQ(Lua<std::string>("return results.PlayerName"), "Ann") << "captured before the reset";
}

TEST_F(NovelTest, GameMainReleasesAllButTheKeptPrefixes) {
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
        StartTask(Load(provider, path));
    }
    Lua("Corvane.Storlit.SwitchToGameMainMode.Create():ExecuteAsync():Start()");
    ASSERT_TRUE(StepUntil([&] { return !StorlitUtil::PLAYING; }, 5));
    EXPECT_EQ(Lua<std::string>("return table.concat(released, ',')"),
              "Assets/ui/lower,Assets/Backgrounds/Main/Room");
    EXPECT_TRUE(provider->IsLoaded("Scripts/chapter"));
    EXPECT_TRUE(provider->IsLoaded("UI/panel"));
}

}  // namespace
