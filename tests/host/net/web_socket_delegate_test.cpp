#include "net_test.h"
#include "support/child_process.h"

namespace {

using namespace Engine;

class WebSocketDelegateTest : public Testing::NetTest {
protected:
    WebSocketDelegateTest() {
        Lua(R"(
            client = Corvane.WebSocketDelegate.InstanceDelegate(
                Hear("open"), Hear("close"), Hear("message"), Hear("error"))
            client:BeginConnect("127.0.0.1", ...))",
            port);
    }

    Testing::ChildProcess server{
        {"/usr/bin/python3", TEST_FOLDER "/../../engine/transport/ws_server.py", "60"}};
    int port = std::stoi(server.ReadLine());
};

TEST_F(WebSocketDelegateTest, TextAndGzipMessagesArriveAsTextOnePerFrameInOrder) {
    Lua(R"(
        for _, order in ipairs({"echo:你好", "gzip:压缩的", "fragments:碎片", "ping:乒乓"}) do
            client:SendMsg(order)
        end)");
    ASSERT_TRUE(StepUntilHeard("message", 4));
    EXPECT_EQ(Lua<std::vector<std::string>>(R"(
        local texts, frames = {}, {}
        for _, each in ipairs(got) do
            if each[1] == "message" then
                assert(not frames[each[2]], "two in one frame")
                frames[each[2]] = true
                texts[#texts + 1] = each[3]
            end
        end
        return texts)"),
              (std::vector<std::string>{"你好", "压缩的", "碎片", "乒乓"}));
    EXPECT_EQ(Logged("onbinarystr:压缩的"), 1);
    EXPECT_EQ(Logged("SendMsg:echo:你好"), 1);
    EXPECT_EQ(Count("open"), 1);
}

TEST_F(WebSocketDelegateTest, OpenComesOnceAFrameAfterTheOpenEvent) {
    int openedIn = 0;
    ASSERT_TRUE(StepUntil([&] {
        if (!openedIn && Logged("WS connected!") == 1) {
            openedIn = Lua<int>("return Engine.Time.frameCount");
        }
        return Count("open") == 1;
    }));
    EXPECT_EQ(Lua<int>("return got[1][2]"), openedIn + 1);
    Lua(R"(client:BeginConnect("127.0.0.1", ...))", port);
    Step(30);
    EXPECT_EQ(Count("open"), 1);
}

TEST_F(WebSocketDelegateTest, AServerCloseCallsCloseOnceAndSendingGoesOn) {
    Lua(R"(client:SendMsg("close:4000"))");
    ASSERT_TRUE(StepUntilHeard("close"));
    EXPECT_EQ(Logged("WS closed with code: 4000"), 1);
    Lua(R"(client:SendMsg("echo:lost"); client:StopTcp())");
    Step(10);
    EXPECT_EQ(Count("close"), 1);
    EXPECT_EQ(Count("message"), 0);
}

TEST_F(WebSocketDelegateTest, WhatDoesNotInflateIsDroppedAndTheLinkGoesOn) {
    Lua(R"(
        client:SendMsg("raw:not gzip")
        client:SendMsg("bomb:" .. (64 * 1024 * 1024 + 1))
        client:SendMsg("echo:after"))");
    ASSERT_TRUE(StepUntilHeard("message", 1, 30));
    Step(5);
    EXPECT_EQ(Lua<std::string>("return got[#got][3]"), "after");
    EXPECT_EQ(Count("message"), 1);
    EXPECT_EQ(Count("error"), 0);
}

TEST_F(WebSocketDelegateTest, AnAbruptEndIsAnErrorAndAClose) {
    Lua(R"(client:SendMsg("drop"))");
    ASSERT_TRUE(StepUntilHeard("close"));
    EXPECT_EQ(Count("error"), 1);
    EXPECT_EQ(Logged("WS error: "), 1);
}

TEST_F(WebSocketDelegateTest, NoEndpointIsAnErrorThatKeepsTheConnection) {
    EXPECT_THAT(LuaFailure(R"(client:BeginConnect("bad host/", 80))"),
                testing::HasSubstr("no endpoint"));
    EXPECT_THAT(LuaFailure(R"(client:BeginConnect("127.0.0.1", 70000))"),
                testing::HasSubstr("no endpoint"));
    Lua(R"(client:SendMsg("echo:still here"))");
    ASSERT_TRUE(StepUntilHeard("message"));
}

TEST_F(WebSocketDelegateTest, TheServerSeesANormalCloseWhenTheComponentIsDestroyed) {
    Lua(R"(client:SendMsg("echo:here"))");
    ASSERT_TRUE(StepUntilHeard("message"));
    Lua("Engine.Object.Destroy(client.sceneObject)");
    Step(2);
    EXPECT_EQ(server.ReadLine(), "closed 1000");
}

TEST_F(WebSocketDelegateTest, ACallbackMayDestroyTheComponent) {
    Lua(R"(
        client:EmptyDelegate()
        client.sceneObject:GetComponent(Corvane.WebSocketDelegate)
        local doomed = Corvane.WebSocketDelegate.InstanceDelegate(nil, Hear("close"),
            function(text)
                Hear("message")(text)
                Engine.Object.Destroy(client.sceneObject)
            end)
        doomed:BeginConnect("127.0.0.1", ...)
        doomed:SendMsg("echo:one")
        doomed:SendMsg("echo:two")
        client = doomed)",
        port);
    ASSERT_TRUE(StepUntilHeard("message"));
    Step(20);
    EXPECT_EQ(Count("message"), 1);
    EXPECT_FALSE(Lua<bool>("return Engine.Object.IsAlive(client)"));
}

}  // namespace
