/*
 * Follows the manager that runs the Lua scripts from the host's start, through the call of Main,
 * to its close. Scripts come from an opened package or from encrypted copies that Download puts in
 * the data folder, and the data folder wins. StartHost comes before any use of the manager;
 * InitStart then runs the Main script and calls its Main function.
 */
#include "host/core/lua_manager.h"
#include "engine/assets/naming.h"
#include "engine/base/archive.h"
#include "engine/base/files.h"
#include "engine/scene/lua_driver.h"
#include "host/core/app_const.h"
#include "host/core/crypt_class.h"
#include "host/luautil/util.h"
#include "support/host/host_test.h"

namespace {

using namespace Corvane;
using Testing::FailureOf;
using testing::HasSubstr;

class LuaManagerTest : public Testing::HostTest {
protected:
    /// A script in the data folder's "lua" folder, where downloads go.
    void Download(const std::string& path, const std::string& source) {
        Engine::Files::CreateFolder(Engine::Files::FolderOf(Util::DataPath() + "lua/" + path));
        Engine::Files::Write(Util::DataPath() + "lua/" + path,
                             CryptClass::EncryptDES(source, CryptClass::EncryptKey()));
    }

    // The driver sits on the manager's own object. It must be absent before the start, after a
    // failed start and after a close.
    bool HasDriver() const {
        return Manager().Owner().GetComponent<Engine::LuaDriver>() != nullptr;
    }
};

TEST_F(LuaManagerTest, JsonIsThereBeforeAnyScript) {
    StartHost();
    EXPECT_EQ(Lua<std::string>("return require('cjson').encode({1, 'two'})"), "[1,\"two\"]");
    EXPECT_EQ(Lua<std::string>("return tostring(require('cjson.safe').decode('{'))"), "nil");
    EXPECT_FALSE(HasDriver());
}

TEST_F(LuaManagerTest, StartsMainWithDownloadsBeforeThePackage) {
    OpenPackage({{"lua/Main.lua", "require 'Logic.Game'; function Main() ran = 'package' end"},
                 {"lua/Logic/Game.lua", "Game = {from = 'package'}"}});
    StartHost();
    Download("Main.lua",
             "require 'Logic.Game'; beats = 0; function Main() ran = 'data'"
             " UpdateBeat:Add(function() beats = beats + 1 end) end");
    Manager().InitStart();
    // Main.lua exists in both places and the download wins, while Logic/Game exists only in the
    // package so far, hence "data package".
    EXPECT_EQ(Lua<std::string>("return ran .. ' ' .. Game.from"), "data package");
    EXPECT_EQ(Manager().Loader()->SearchPatterns().back(), Util::DataPath() + "lua/?.lua");
    EXPECT_TRUE(Manager().Loader()->Bundles().empty());
    Step(3);
    EXPECT_EQ(Lua<int>("return beats"), 3);

    Download("Logic/Game.lua", "Game = {from = 'data'}");
    // require would keep the Game that it has loaded; DoFile runs the script again and now finds
    // the download.
    Manager().DoFile("Logic/Game");
    EXPECT_EQ(Lua<std::string>("return Game.from"), "data");
}

TEST_F(LuaManagerTest, AMainScriptWithoutMainStopsTheStart) {
    OpenPackage({{"lua/Main.lua", "x = 1"}});
    StartHost();
    // The script itself runs; what fails is the look-up of the function Main, which is both logged
    // and raised.
    EXPECT_THAT(FailureOf([&] { Manager().InitStart(); }), HasSubstr("Main"));
    EXPECT_EQ(Logged("Lua function Main not exists"), 1);
    EXPECT_FALSE(HasDriver());

    OpenPackage({});
    EXPECT_THAT(FailureOf([&] { Manager().DoFile("Main.lua"); }), HasSubstr("Main.lua"));
}

TEST_F(LuaManagerTest, TheBundleModeOpensTheDataFoldersScriptBundles) {
    OpenPackage({{"lua/Main.lua", "function Main() end"}});
    const std::string suffix(Engine::BundleNaming::Suffix());
    const std::string folder = Util::DataPath() + "lua/";
    Engine::Files::CreateFolder(folder);
    Engine::Files::Write(folder + "lua_logic" + suffix, Engine::BuildZip({{"Game.lua.bytes", ""}}));
    Engine::Files::Write(folder + "lua_view" + suffix, "no archive");
    // Read while the host starts, so it is put back right after that; the flag is static and would
    // otherwise reach the tests that follow.
    AppConst::LuaBundleMode = true;
    StartHost();
    AppConst::LuaBundleMode = false;
    // The damaged lua_view is left out without stopping the start, and the names of the opened
    // bundles carry no suffix.
    Manager().InitStart();
    std::vector<std::string> names;
    for (const auto& [name, bundle] : Manager().Loader()->Bundles()) names.push_back(name);
    EXPECT_EQ(names, std::vector<std::string>{"lua_logic"})
        << "missing and damaged ones are passed";
}

TEST_F(LuaManagerTest, CallsFunctionsByDottedName) {
    StartHost();
    Lua("Game = {OnInitOK = function() end, Sum = function(a, b) return a + b, 'sum' end}");
    // A function that returns nothing gives an empty list, a missing one gives no list at all, so
    // a caller can tell them apart.
    const auto none = Manager().CallFunction("Game.OnInitOK", {});
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
    const std::array<Engine::Value, 2> numbers{Engine::Value(2), Engine::Value(3)};
    const auto sum = Manager().CallFunction("Game.Sum", numbers);
    ASSERT_TRUE(sum && sum->size() == 2);
    EXPECT_EQ((*sum)[0].As<int>(), 5);
    // Asked twice, since each failed call has to log, not just the first.
    for (int call = 0; call < 2; ++call) EXPECT_FALSE(Manager().CallFunction("Game.Nothing", {}));
    EXPECT_EQ(Logged("Lua function Game.Nothing not exists"), 2);
    EXPECT_EQ(Lua<int>("local r = Engine.SceneObject.Find('GameManager')"
                       ":GetComponent(Corvane.LuaManager):CallFunction('Game.Sum', {4, 5})"
                       " return r[1]"),
              9);
}

TEST_F(LuaManagerTest, ClosingFromLuaWaitsForLuaAndThenRefusesScripts) {
    OpenPackage({{"lua/Main.lua", "function Main() end"}});
    StartHost();
    Manager().InitStart();
    // Close is called by a script that is still running, so the Lua state has to outlive the call;
    // the returned text shows that it did.
    EXPECT_EQ(Lua<std::string>("local manager = Engine.SceneObject.Find('GameManager')"
                               ":GetComponent(Corvane.LuaManager)"
                               " manager:Close() return 'still running'"),
              "still running");
    EXPECT_THAT(FailureOf([&] { Manager().DoFile("Main.lua"); }), HasSubstr("closed"));
    EXPECT_THAT(FailureOf([&] { Manager().CallFunction("Main", {}); }), HasSubstr("closed"));
    EXPECT_THAT(FailureOf([] { Util::CallMethod("Game", "OnInitOK"); }), HasSubstr("closed"));
    // Closing again does no harm, and the driver is gone by the next step.
    Manager().Close();
    Step();
    EXPECT_FALSE(HasDriver());
}

}  // namespace
