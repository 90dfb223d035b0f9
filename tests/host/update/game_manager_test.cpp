/*
 * Starts the host as a web build and checks the game manager's wake: the debug console, the
 * cleaning of old scripts and the start of the game, then the goodbye when it is destroyed.
 * Package, platform, metadata, settings, old folder and console object must be in place before
 * StartHost, because they are read during the start. The parameters vary the console setting and
 * whether this version has cleaned before.
 */
#include "host/update/game_manager.h"
#include "engine/base/files.h"
#include "engine/device/package.h"
#include "engine/device/platform.h"
#include "engine/device/settings.h"
#include "engine/scene/scene.h"
#include "host/core/crypt_class.h"
#include "host/core/lua_manager.h"
#include "host/luautil/util.h"
#include "support/host/host_test.h"

namespace {

using namespace Corvane;

// The first two fields are what the start finds, the last two what it must leave behind.
struct Wake {
    const char* hideDebug;
    bool cleanedBefore;  ///< This version has cleaned the data folder already.
    bool consoleShown;
    bool oldScriptsKept;
};

class GameManagerTest : public Testing::HostTest, public testing::WithParamInterface<Wake> {};

// A web build has no update, so the whole start happens within the first frame.
TEST_P(GameManagerTest, WakesHidesTheConsoleCleansOncePerVersionAndStartsTheGame) {
    const Wake wake = GetParam();
    // A web build's scripts are resources of the package.
    for (const auto& [name, source] :
         {std::pair{"Main", "function Main() end"},
          {"Logic/Game", "Game = {OnInitOK = function() Game.started = true end}"}}) {
        // The scripts are stored encrypted with the host's own key, as the host decrypts them when
        // it loads them.
        temp.Write(std::string("package/assets/resources/Lua/") + name + ".lua",
                   CryptClass::EncryptDES(source, CryptClass::EncryptKey()));
    }
    Engine::Package::Open(temp / "package");
    Engine::Launch::Current().platform = Engine::Platform::Web;
    Engine::Launch::Current().metadata["HIDE_DEBUG"] = wake.hideDebug;
    // The version is part of the key, so another version finds no mark and cleans again.
    const std::string key = "CHECK_VER4_" + Engine::Launch::Current().version;
    if (wake.cleanedBefore) Engine::Settings::SetInt(key, 1);
    const std::string old = Util::DataPath() + "Lua";
    Engine::Files::CreateFolder(old);
    // The folder is not empty, so its removal has to take the content along.
    Engine::Files::Write(old + "/Old.lua", "stale");
    const auto console = Engine::SceneObject::Create(std::string(GameManager::debugConsole));

    StartHost();
    EXPECT_TRUE(Lua<bool>("return Game.started"));
    EXPECT_EQ(console->ActiveSelf(), wake.consoleShown) << wake.hideDebug;
    EXPECT_EQ(Engine::Files::IsFolder(old), wake.oldScriptsKept);
    EXPECT_EQ(Logged(" delete dir: " + old), wake.oldScriptsKept ? 0 : 1);
    // The mark is set afterwards in either case, whether this start cleaned or an earlier one did.
    EXPECT_EQ(Engine::Settings::GetInt(key), 1);
    EXPECT_EQ(Logged(std::string("hidedebug is ") + wake.hideDebug), 1);

    // The network says goodbye while Lua is still open.
    Lua("Network = {Unload = function() end}");
    Engine::Scene::Find("GameManager")->Destroy();
    Step();
    EXPECT_EQ(Logged("Network.Unload not exists"), 0);
    EXPECT_EQ(Logged("~GameManager was destroyed"), 1);
}

// Only the exact word "close" hides the console: a capital letter, a leading space or an empty
// value leaves it shown.
INSTANTIATE_TEST_SUITE_P(
    Values, GameManagerTest,
    testing::Values(Wake{"close", false, false, false}, Wake{"Close", true, true, true},
                    Wake{" close", false, true, false}, Wake{"", true, true, true}),
    [](const testing::TestParamInfo<Wake>& info) { return "case" + std::to_string(info.index); });

}  // namespace
