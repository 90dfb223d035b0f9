/*
 * Runs whole updates against the local patch server, from the channel's answer to the started
 * game, and checks which version runs and what is left in the data folder. `Serve` defines the
 * package, the patch and the reply, then StartHost sets the update going. The good runs wait for
 * the game to start, the others for the error that stops the update. Several tests prepare the
 * data folder or the patch folder by hand before the start.
 */
#include "engine/base/files.h"
#include "engine/base/md5.h"
#include "host/content/resource_manager.h"
#include "host/core/lua_manager.h"
#include "host/luautil/util.h"
#include "host/update/hot_update_ui.h"
#include "update_fixture.h"

namespace {

using namespace Corvane;
using Testing::accepted;
using Testing::UpdateTest;

TEST_F(UpdateTest, APatchReplacesAScriptAndAddsABundleThenTheGameStarts) {
    Serve({{"lua/Logic/Game.lua", Sealed("Game = {OnInitOK = function() Game.started = "
                                         "Game.version end, version = 'patched'}")},
           {"extra.bundle", std::string(2000, 'b')}});
    StartHost();
    ASSERT_TRUE(Started());
    EXPECT_EQ(Lua<std::string>("return Game.started"), "patched");
    const std::string data = Util::DataPath();
    const std::string bundleMd5 = Engine::Md5::Of(std::string(2000, 'b'));
    // The bundle is stored with its MD5 in the name, the script under its plain path.
    EXPECT_TRUE(Engine::Files::IsFile(data + "extra.bundle_" + bundleMd5));
    EXPECT_TRUE(Engine::Files::IsFile(data + "lua/Logic/Game.lua"));
    EXPECT_FALSE(Engine::Files::IsFile(data + "lua/Main.lua")) << "the package's copy serves";
    // The stored list is the server's, byte for byte.
    EXPECT_EQ(Engine::Files::Read(data + "files.txt"),
              Engine::Files::Read(temp / "patch/files.txt"));
    EXPECT_EQ(ResourceManager::files_version_dic["extra.bundle"], bundleMd5);
    // The message is logged once, although two files are fetched.
    EXPECT_EQ(Logged("文件下载中"), 1);
}

TEST_F(UpdateTest, ARollbackRestoresThePackagedScript) {
    const std::string data = temp / "data/corvane/";
    // A script in the data folder is used before the package's copy, so the stale one must be
    // deleted for the packaged version to run. The patch equals the package, hence nothing is
    // downloaded.
    temp.Write("data/corvane/lua/Logic/Game.lua",
               Sealed("Game = {OnInitOK = function() Game.started = 'stale' end}"));
    Serve({});
    StartHost();
    ASSERT_TRUE(Started());
    EXPECT_EQ(Lua<std::string>("return Game.started"), "packaged");
    EXPECT_FALSE(Engine::Files::IsFile(data + "lua/Logic/Game.lua"));
    EXPECT_EQ(Logged("文件下载中"), 0);
}

class FallbackTest : public UpdateTest, public testing::WithParamInterface<const char*> {};

// Nothing listens at the channel's host, as when a patch server is down.
TEST_P(FallbackTest, AfterThreeFailuresTheListAndTheFilesComeFromTheFallbackHost) {
    Serve({{"lua/Logic/Game.lua", Sealed("Game = {OnInitOK = function() Game.started = "
                                         "Game.version end, version = 'patched'}")},
           {"extra.bundle", std::string(2000, 'b')}},
          std::string(accepted), GetParam());
    StartHost();
    ASSERT_TRUE(Started());
    EXPECT_EQ(Lua<std::string>("return Game.started"), "patched");
    EXPECT_EQ(Logged("updateurl:http://localhost:"), 1);
    // The two files are Game.lua and extra.bundle. Main.lua equals the package's copy and is not
    // fetched.
    EXPECT_EQ(Logged("get file:http://localhost:"), 2);
}

// The bracketed IPv6 address has colons of its own, which must not be taken for the one before the
// port.
INSTANTIATE_TEST_SUITE_P(Hosts, FallbackTest, testing::Values("127.0.0.2", "[::1]"));

TEST_F(UpdateTest, AFolderThatCollidesWithAFileStopsTheUpdateOnTheScreen) {
    const auto screen = Engine::SceneObject::Create("screen");
    HotUpdateUI& ui = *screen->AddComponent<HotUpdateUI>();
    ui.hot_text = Engine::SceneObject::Create("hot", screen.Get())->AddComponent<Engine::Text>();
    Serve({});
    // An earlier update left its list, and this one names a file below it.
    temp.Write("data/corvane/files.txt", "");
    // files.txt already exists as a file, so the folder that "files.txt/x.bundle" needs cannot be
    // created. `Serve` has to come first, because it writes the list that is extended here.
    temp.Write("patch/files.txt", Engine::Files::Read(temp / "patch/files.txt") +
                                      "files.txt/x.bundle|" + Engine::Md5::Of("x") + "|1\n");
    StartHost();
    ASSERT_TRUE(StepUntil([&] { return TakeErrors("the update stops") == 1; }));
    // The extra steps show that the message stays and that the game does not start later after
    // all.
    Step(30);
    EXPECT_EQ(ui.hot_text->GetText(), "更新失败，请检查网络后重新启动游戏");
    EXPECT_TRUE(Lua("return Game").IsNil());
}

class UnusableAnswerTest : public UpdateTest, public testing::WithParamInterface<const char*> {};

TEST_P(UnusableAnswerTest, StopsTheUpdateAndTheGame) {
    Serve({}, GetParam());
    StartHost();
    ASSERT_TRUE(StepUntil([&] { return TakeErrors("the update stops") == 1; }));
    Step(30);
    // No list may be stored, or a later start could take the data folder for updated.
    EXPECT_FALSE(Engine::Files::IsFile(Util::DataPath() + "files.txt"));
    EXPECT_TRUE(Lua("return Game").IsNil());
    // Clears the errors about the answer itself; their number is not checked.
    TakeErrors("channeldata");
}

// In turn: an error code, a success without data, text that is not JSON, and a patch address that
// is a number.
INSTANTIATE_TEST_SUITE_P(Replies, UnusableAnswerTest,
                         testing::Values(R"({"code": 500, "data": {}})", R"({"code": 200})",
                                         "not json",
                                         R"({"code": 200, "data": {"patchUrl": 3, "resUrl": "",
                                             "reviewStatus": false}})"));

}  // namespace
