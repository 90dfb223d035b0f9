/*
 * Builds the fixture the story tests share: a started host whose asset loads are answered from a
 * Lua table, so a test can add, replace or remove assets by path. The constructor fills that
 * table; a test makes its own changes and then calls Init, which starts the story and waits until
 * it is ready. Play then runs a script and leaves its outcome in the Lua global `results`. Tap and
 * Choices ask the runtime for its services, so they come after Init.
 */
#pragma once

#include "engine/assets/asset.h"
#include "engine/base/type.h"
#include "engine/story/choice_ui.h"
#include "engine/story/input_manager.h"
#include "engine/story/runtime.h"
#include "engine/story/script_player.h"
#include "engine/story/text_printer_ui.h"
#include "engine/story/ui_manager.h"
#include "host/core/lua_manager.h"
#include "host/novel/assigned_resources.h"
#include "host/novel/configuration_provider.h"
#include "host/novel/storlit_util.h"
#include "support/host/host_test.h"

namespace Testing {

/// Takes PlayerName and Score, asks for a choice and ends with the results.
inline std::string_view Chapter() {
    return R"(# a chapter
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
}

namespace Story = Engine::Story;
namespace AR = Corvane::AssignedResources;
using Corvane::Storlit::StorlitUtil;

/// The started host with a Lua `Game.HostraLoadResource` that serves `loaded` by asset path and
/// notes releases in `released`, the story's configuration at its paths and a table that maps
/// "Scripts/NAME" to "Assets/NAME.txt".
class NovelTest : public HostTest {
protected:
    NovelTest() {
        OpenPackage({{"lua/Main.lua", "function Main() end"}});
        StartHost();
        Manager().InitStart();
        // `loads` keeps the requested paths in order, repeats included. A path absent from
        // `loaded` yields nil, which is how a test makes a load fail.
        Lua("loaded, released, loads = {}, {}, {}; Game = {"
            "HostraLoadResource = function(p) loads[#loads + 1] = p; return loaded[p] end,"
            "HostraUnLoadResource = function(p) released[#released + 1] = p end}");
        // The UI configuration, for example, lands at
        // "Assets/Corvane/AB_Datas/StorlitAbConfigs/UIConfiguration.asset".
        for (const Engine::Type* type : Story::ConfigurationTypes()) {
            Put(std::string(AR::PeltoConfigurationProvider::pathPrefix) +
                    std::string(type->ShortName()) + ".asset",
                Engine::Ref<Engine::Object>(type->Create()));
        }
        table = Engine::Make<AR::AssignedResources>();
        Put(std::string(AR::AssignedResources::GAME_FRAMEWORK_RESOURCES_PATH), table);
        AddScript("chapter", Chapter());
    }
    void TearDown() override {
        // The flag is static and outlives the test, so a chapter left in play would otherwise
        // still count as playing in the next one.
        StorlitUtil::PLAYING = false;
        HostTest::TearDown();
    }

    void Put(const std::string& path, Engine::Ref<Engine::Object> object) {
        Lua("local p, o = ...; loaded[p] = o", path, object);
    }
    void AddScript(const std::string& name, std::string_view text) {
        const Engine::Ref<Engine::TextAsset> asset = Engine::Make<Engine::TextAsset>();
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
        // Both arguments are pasted into Lua source: `variables` must be a table constructor and
        // `script` must hold no quote. Clearing `results` first keeps an earlier outcome from
        // passing for this one.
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

    Engine::Ref<AR::AssignedResources> table;
};

}  // namespace Testing
