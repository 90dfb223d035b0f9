/*
 * Drives the HTTP helpers of `Corvane.Util` from Lua against a Python server that runs as a child
 * process on the loopback address. The fixture reads the end of the server's address from its
 * output and publishes it as the global `base`. Replies arrive in later frames, so each test steps
 * the host until the expected replies or log lines are there, and only then checks them.
 */
#include "engine/scene/scene.h"
#include "host/core/lua_manager.h"
#include "host/core/main.h"
#include "support/child_process.h"
#include "support/host/host_test.h"

namespace {

using testing::HasSubstr;

class HttpTest : public Testing::HostTest {
protected:
    HttpTest()
        : server({"/usr/bin/python3", TEST_FOLDER "/../../engine/transport/http_server.py", "60"}) {
        OpenPackage({{"lua/Main.lua", "function Main() end"}});
        StartHost();
        SetGlobal("base", "http://127.0.0.1:" + server.ReadLine() + "/");
        // `keep` copies the code, error and text out at once, because the request object is
        // destroyed once the callback returns; the kept `request` serves only to prove that.
        Lua("Util = Corvane.Util replies = {}"
            "function keep(request) replies[#replies + 1] = {code = request.responseCode,"
            " error = request.error, text = request.text, request = request} end");
    }

    // Counts the root objects that carry a DontDestroyObj; a second one would mean that a request
    // had made its own host instead of sharing the first.
    int Hosts() {
        int count = 0;
        for (Engine::SceneObject* root : Engine::Scene::Roots()) {
            count += root->GetComponent<Corvane::DontDestroyObj>() != nullptr;
        }
        return count;
    }

    Testing::ChildProcess server;
};

TEST_F(HttpTest, PostsJsonWithTheHeadersOfATable) {
    Lua("Util.CreateHttpDelegate(base .. 'echo', '{\"a\":1}', nil, keep)"
        "Util.CreateHttpDelegate(base .. 'echo', '{}', {['Content-Type'] = 'text/plain',"
        " ['X-Token'] = '令牌'}, keep)");
    ASSERT_TRUE(StepUntil([&] { return Lua<int>("return #replies") == 2; }));
    EXPECT_EQ(Hosts(), 1);
    Engine::Scene::Replace("next", {});
    Lua("Util.CreateHttpDelegate(base .. 'echo', 'third', nil, keep)");
    ASSERT_TRUE(StepUntil([&] { return Lua<int>("return #replies") == 3; }));
    EXPECT_EQ(Hosts(), 1) << "the same host serves after a scene change";
    // Replies may arrive in either order, so they are looked up by the echoed body and not by
    // position. Without a header table the type is application/json; a Content-Type in the table
    // replaces it.
    EXPECT_TRUE(Lua<bool>(
        "local json = require 'cjson' local seen = {}"
        " for _, reply in ipairs(replies) do local echo = json.decode(reply.text)"
        " seen[echo.body] = echo.type .. (echo.token == json.null and '' or ' token') end"
        " return seen['{\"a\":1}'] == 'application/json' and seen['{}'] == 'text/plain token'"
        " and seen.third == 'application/json'"));
    EXPECT_FALSE(Lua<bool>("return Engine.Object.IsAlive(replies[1].request)"))
        << "the request goes when the function returns";
    EXPECT_EQ(Logged("PostData:{}\nwebRequest.error"), 0) << "only network failures are logged";
}

TEST_F(HttpTest, ANetworkFailureIsLoggedAndStillReachesLua) {
    Lua("Util.CreateHttpDelegate('http://127.0.0.1:1/', '{\"b\":2}', nil, keep)");
    ASSERT_TRUE(StepUntil([&] { return Lua<int>("return #replies") == 1; }));
    EXPECT_EQ(Logged("url:http://127.0.0.1:1/\nPostData:{\"b\":2}\nwebRequest.error:"), 1);
    EXPECT_TRUE(Lua<bool>("return replies[1].code == 0 and #replies[1].error > 0"));
    // These two raise in the calling script instead of reaching `keep`: an address that is not
    // HTTP, and a header value with a line break in it.
    EXPECT_THAT(LuaFailure("Util.CreateHttpDelegate('file:///etc/hostname', '', nil, keep)"),
                HasSubstr("CreateHttpDelegate"));
    EXPECT_THAT(LuaFailure("Util.CreateHttpDelegate(base, '', {['X-A'] = 'b\\r\\nX-C: d'}, keep)"),
                HasSubstr("break"));
}

TEST_F(HttpTest, PicturesBecomeTexturesAndSpritesOrAreLogged) {
    Lua("Util.RequestImageFromUrl(base .. 'picture', function(texture, sprite)"
        " got = (got or '') .. texture.width .. 'x' .. texture.height .. ' ' .. sprite.rect.width"
        " .. ' ' .. sprite.pivot.x end)"
        "Util.RequestImageFromUrl(base .. 'text', function() got = 'text' end)"
        "Util.RequestImageFromUrl(base .. 'missing', function() got = 'missing' end)");
    // The two failures show only in the log. The extra frames after them give the picture time to
    // arrive, and a wrong call for 'text' or 'missing' time to overwrite `got`.
    ASSERT_TRUE(StepUntil([&] { return Logged("is no picture") == 1 && Logged("HTTP 404") == 1; }));
    Step(10);
    EXPECT_EQ(Lua<std::string>("return got"), "4x2 4 0.5");
}

}  // namespace
