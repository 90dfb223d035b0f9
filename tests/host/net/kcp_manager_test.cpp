/*
 * Checks the KCP client that scripts use, against a server in the same process that echoes texts
 * until it is told to be silent. The connection gathers arrivals by itself, while Lua's callbacks
 * run when a script calls `GetMessage`. The tests use this gap: they let texts pile up first and
 * then look at what a single call delivers. The callbacks record into the Lua list `got`, where
 * field 1 is the callback's name and field 3 its text.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "host/net/kcp_manager.h"
#include "net_test.h"
#include "support/kcp_server.h"

namespace {

using namespace Engine;
using namespace std::chrono_literals;

class KcpManagerTest : public Testing::NetTest {
protected:
    // The short dead-link time lets a silent server be noticed within a test. It is set before any
    // connection is begun.
    KcpManagerTest() {
        manager->deadLink = 300ms;
        SetGlobal("kcp", manager);
        Lua(R"(
            kcp:setOnMessageLuaDelegate(Hear("message"))
            kcp:setOnCloseLuaDelegate(Hear("close"))
            kcp:setOnErrorLuaDelegate(Hear("error")))");
    }

    /// Calls `GetMessage` each frame until `name` has been heard `count` times.
    bool Collect(const std::string& name, int count = 1) {
        return StepUntil([&] {
            Lua("kcp:GetMessage()");
            return Count(name) >= count;
        });
    }

    /// Waits, without calling Lua, until the connection has collected `count` texts, and a
    /// time-out too if asked.
    void WaitForArrivals(std::size_t count, bool timeout = false) {
        // The reference keeps this connection alive during the wait. A connection must have been
        // begun, or the check below it fails.
        const Ref<KcpConnection> connection = manager->GetClient();
        ASSERT_TRUE(connection);
        ASSERT_TRUE(StepUntil([&] {
            connection->Collect();
            return connection->messageList.size() >= count &&
                   (!timeout || connection->isTimeOutException);
        }));
    }

    // Declared before `manager`, so that it is destroyed after it and is still there while the
    // manager goes.
    Testing::KcpServer server;
    Ref<KcpManager> manager = Make<KcpManager>();
};

TEST_F(KcpManagerTest, OneCallDeliversEverythingThatArrivedInOrder) {
    // Polling before any connection exists must do nothing and raise no error.
    Lua("kcp:GetMessage()");
    Lua(R"(
        kcp:BeginConnect("127.0.0.1", ...)
        for _, text in ipairs({"一", "二", "三"}) do kcp:SendMsg(text) end)",
        server.port);
    WaitForArrivals(3);
    Lua("kcp:GetMessage()");
    EXPECT_EQ(Lua<std::string>("return got[1][3] .. got[2][3] .. got[3][3]"), "一二三");
    EXPECT_EQ(Lua<int>("return #got"), 3);
}

TEST_F(KcpManagerTest, ASecondConnectKeepsTheRunningConnection) {
    Lua(R"(kcp:BeginConnect("127.0.0.1", ...))", server.port);
    const Value first = Lua("return kcp:GetClient()");
    // While a connection runs, a second connect changes nothing: the text still goes to the first
    // server and not to port 9, and its echo reaches the callback set before the first connect.
    Lua(R"(
        kcp:setOnMessageLuaDelegate(Hear("unused"))
        kcp:BeginConnect("127.0.0.1", 9)
        kcp:SendMsg("still the first"))");
    ASSERT_TRUE(Collect("message"));
    EXPECT_EQ(Count("unused"), 0);
    EXPECT_TRUE(Lua<bool>("return kcp:GetClient() == ...", first));
}

TEST_F(KcpManagerTest, ASilentServerGivesOneCloseAfterTheTextsBeforeIt) {
    Lua(R"(kcp:BeginConnect("127.0.0.1", ...); kcp:SendMsg("a"); kcp:SendMsg("b"))", server.port);
    WaitForArrivals(2);
    // The silence starts only after both echoes have arrived, so the time-out is noted while two
    // texts still wait for Lua. One call then has to deliver the texts before the close.
    server.silent = true;
    WaitForArrivals(2, true);
    Lua("kcp:GetMessage()");
    EXPECT_EQ(Lua<std::string>("return got[1][1] .. got[2][1] .. got[3][1]"),
              "messagemessageclose");
    Lua("kcp:GetMessage()");
    EXPECT_EQ(Lua<int>("return #got"), 3);
    // After the close the manager keeps its client; only the callback tells a script that the
    // connection has ended.
    EXPECT_FALSE(Lua<bool>("return kcp:GetClient() == nil"));
}

TEST_F(KcpManagerTest, APortWhereNothingListensGivesOneError) {
    // A port that was free a moment ago.
    const int probe = socket(AF_INET, SOCK_DGRAM, 0);
    // The port is left at zero, so `bind` picks a free one, which `getsockname` reads back.
    // Closing the socket frees it again.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    // UDP has no handshake, so it takes a sent text to provoke the refusal that becomes the error.
    Lua(R"(kcp:BeginConnect("127.0.0.1", ...); kcp:SendMsg("anyone?"))", ntohs(address.sin_port));
    ASSERT_TRUE(Collect("error"));
    EXPECT_FALSE(manager->GetClient()->IsRunning());
    // Later calls must not report the same error again.
    for (int frame = 0; frame < 10; ++frame) Lua("kcp:GetMessage()");
    EXPECT_EQ(Lua<int>("return #got"), 1);
    EXPECT_EQ(Logged("+++++ Exception"), 1);
}

TEST_F(KcpManagerTest, RefusesNamesAndTextsTooLongForTheWindow) {
    EXPECT_THAT(LuaFailure(R"(kcp:BeginConnect("localhost", 9))"), testing::HasSubstr("localhost"));
    EXPECT_TRUE(Lua<bool>("return kcp:GetClient() == nil"));
    Lua(R"(kcp:SendMsg("dropped without a connection"))");
    Lua(R"(kcp:BeginConnect("127.0.0.1", ...))", server.port);
    // 64 * 488 = 31232 characters is the longest text accepted, and below it comes back whole;
    // with one more the call raises an error.
    EXPECT_THAT(LuaFailure("kcp:SendMsg(string.rep('x', 64 * 488 + 1))"),
                testing::HasSubstr("window"));
    Lua("kcp:SendMsg(string.rep('x', 64 * 488))");
    ASSERT_TRUE(Collect("message"));
    EXPECT_EQ(Lua<int>("return #got[1][3]"), 64 * 488);
}

TEST_F(KcpManagerTest, CallbacksRunUnlockedAndMayCloseOrReconnect) {
    // The callback calls back into the manager that is running it, so the manager must neither
    // hold its lock nor rely on its old connection at that point.
    Lua(R"(
        local port = ...
        kcp:setOnMessageLuaDelegate(function(text)
            Hear("message")(text)
            if text == "close" then
                kcp:Close()
                kcp:setOnMessageLuaDelegate(Hear("second"))
                kcp:BeginConnect("127.0.0.1", port)
                kcp:SendMsg("on the new one")
            end
        end)
        kcp:BeginConnect("127.0.0.1", port)
        kcp:SendMsg("close")
        kcp:SendMsg("lost with the old connection"))",
        server.port);
    ASSERT_TRUE(Collect("second"));
    // The second text belonged to the closed connection and must not be delivered, neither to the
    // old callback nor to the new one.
    EXPECT_EQ(Count("message"), 1);
    EXPECT_EQ(Logged("++++++ client.IsRunning() = False"), 1);
}

TEST_F(KcpManagerTest, AnErrorInACallbackKeepsTheRestForTheNextCall) {
    Lua(R"(
        kcp:setOnMessageLuaDelegate(function(text)
            Hear("message")(text)
            if text == "fail" then error("refused") end
        end)
        kcp:BeginConnect("127.0.0.1", ...)
        kcp:SendMsg("fail")
        kcp:SendMsg("kept"))",
        server.port);
    // Both texts have to be waiting already, so that the error strikes with one of them still
    // undelivered.
    WaitForArrivals(2);
    EXPECT_THAT(LuaFailure("kcp:GetMessage()"), testing::HasSubstr("refused"));
    // "fail" was recorded before its error and is not repeated, so the kept text is the second
    // entry.
    Lua("kcp:GetMessage()");
    EXPECT_EQ(Lua<std::string>("return got[2][3]"), "kept");
}

}  // namespace
