#include "engine/base/files.h"
#include "engine/base/md5.h"
#include "host/content/resource_manager.h"
#include "host/core/lua_manager.h"
#include "host/luautil/util.h"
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
    EXPECT_TRUE(Engine::Files::IsFile(data + "extra.bundle_" + bundleMd5));
    EXPECT_TRUE(Engine::Files::IsFile(data + "lua/Logic/Game.lua"));
    EXPECT_FALSE(Engine::Files::IsFile(data + "lua/Main.lua")) << "the package's copy serves";
    EXPECT_EQ(Engine::Files::Read(data + "files.txt"),
              Engine::Files::Read(temp / "patch/files.txt"));
    EXPECT_EQ(ResourceManager::files_version_dic["extra.bundle"], bundleMd5);
    EXPECT_EQ(Logged("文件下载中"), 1);
}

TEST_F(UpdateTest, ARollbackRestoresThePackagedScript) {
    const std::string data = temp / "data/corvane/";
    temp.Write("data/corvane/lua/Logic/Game.lua",
               Sealed("Game = {OnInitOK = function() Game.started = 'stale' end}"));
    Serve({});
    StartHost();
    ASSERT_TRUE(Started());
    EXPECT_EQ(Lua<std::string>("return Game.started"), "packaged");
    EXPECT_FALSE(Engine::Files::IsFile(data + "lua/Logic/Game.lua"));
    EXPECT_EQ(Logged("文件下载中"), 0);
}

TEST_F(UpdateTest, AfterThreeFailuresTheListComesFromTheFallbackHost) {
    Serve({}, std::string(accepted), "127.0.0.2");
    StartHost();
    ASSERT_TRUE(Started());
    EXPECT_EQ(Logged("updateurl:http://localhost:"), 1);
}

class UnusableAnswerTest : public UpdateTest, public testing::WithParamInterface<const char*> {};

TEST_P(UnusableAnswerTest, StopsTheUpdateAndTheGame) {
    Serve({}, GetParam());
    StartHost();
    ASSERT_TRUE(StepUntil([&] { return TakeErrors("the update stops") == 1; }));
    Step(30);
    EXPECT_FALSE(Engine::Files::IsFile(Util::DataPath() + "files.txt"));
    EXPECT_TRUE(Lua("return Game").IsNil());
    TakeErrors("channeldata");
}

INSTANTIATE_TEST_SUITE_P(Replies, UnusableAnswerTest,
                         testing::Values(R"({"code": 500, "data": {}})", R"({"code": 200})",
                                         "not json",
                                         R"({"code": 200, "data": {"patchUrl": 3, "resUrl": "",
                                             "reviewStatus": false}})"));

}  // namespace
