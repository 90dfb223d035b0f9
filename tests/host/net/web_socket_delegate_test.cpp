/*
 * Checks the WebSocket delegate against Python servers that run as child processes. The fixture
 * starts one, reads its port from the first line it prints and connects `client`; the texts that a
 * test sends are orders such as "echo:" or "close:", which make the server act. The outcome is
 * read from the Lua table `got`, from the log and from further lines of the server. Tests with a
 * client of their own first clear the fixture's callbacks, so that its events do not mix with
 * theirs.
 */
#include "engine/scene/application.h"
#include "engine/transport/lingering.h"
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

    /// A server of the engine's WebSocket tests, started with `arguments`.
    static Testing::ChildProcess Server(const std::string& program,
                                        std::vector<std::string> arguments) {
        // The interpreter and the script go in front, so `arguments` holds what the script itself
        // receives.
        arguments.insert(arguments.begin(),
                         {"/usr/bin/python3", TEST_FOLDER "/../../engine/transport/" + program});
        return Testing::ChildProcess(arguments);
    }

    /// The line that `process` prints next which starts with `start`, without it.
    static std::string LineAfter(Testing::ChildProcess& process, const std::string& start) {
        // Lines that begin otherwise are skipped and lost, so a caller must ask for the lines in
        // the order in which they are printed.
        for (std::string line;;) {
            if ((line = process.ReadLine()).starts_with(start)) return line.substr(start.size());
        }
    }

    // Declared before `port`, because members are initialised in this order and the port is the
    // first line that this process prints. Both are ready when the constructor's body connects.
    Testing::ChildProcess server = Server("ws_server.py", {"60"});
    int port = std::stoi(server.ReadLine());
};

TEST_F(WebSocketDelegateTest, TextAndGzipMessagesArriveAsTextOnePerFrameInOrder) {
    // Sent while the connection may still be opening, so the client has to keep the texts until
    // then. The part after the colon is what comes back.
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
    // Among the four orders, just the gzip one comes back as a binary message and takes this path;
    // Lua hears its text like the others.
    EXPECT_EQ(Logged("onbinarystr:压缩的"), 1);
    EXPECT_EQ(Logged("SendMsg:echo:你好"), 1);
    EXPECT_EQ(Count("open"), 1);
}

TEST_F(WebSocketDelegateTest, OpenComesOnceAFrameAfterTheOpenEvent) {
    int openedIn = 0;
    ASSERT_TRUE(StepUntil([&] {
        // The log line marks the frame of the socket's own event, and 0 stands for not seen yet.
        // Lua's callback must follow exactly one frame later.
        if (!openedIn && Logged("WS connected!") == 1) {
            openedIn = Lua<int>("return Engine.Time.frameCount");
        }
        return Count("open") == 1;
    }));
    EXPECT_EQ(Lua<int>("return got[1][2]"), openedIn + 1);
    // A second connect to the same endpoint must not produce another open.
    Lua(R"(client:BeginConnect("127.0.0.1", ...))", port);
    Step(30);
    EXPECT_EQ(Count("open"), 1);
}

TEST_F(WebSocketDelegateTest, AServerCloseCallsCloseOnceAndSendingGoesOn) {
    Lua(R"(client:SendMsg("close:4000"))");
    ASSERT_TRUE(StepUntilHeard("close"));
    EXPECT_EQ(Logged("WS closed with code: 4000"), 1);
    // Sending after the end raises no error and the text goes nowhere; StopTcp must not add a
    // second close.
    Lua(R"(client:SendMsg("echo:lost"); client:StopTcp())");
    Step(10);
    EXPECT_EQ(Count("close"), 1);
    EXPECT_EQ(Count("message"), 0);
}

TEST_F(WebSocketDelegateTest, WhatDoesNotInflateIsDroppedAndTheLinkGoesOn) {
    // Two messages that cannot be turned into text: one that is not gzip, and one ordered at 64
    // MiB and one byte, 67108865. The echo behind them shows that the link survived both.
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
    // The callbacks are told apart from a close by the server, which brings no error: here error
    // comes once, in addition to close.
    EXPECT_EQ(Count("error"), 1);
    EXPECT_EQ(Logged("WS error: "), 1);
}

TEST_F(WebSocketDelegateTest, NoEndpointIsAnErrorThatKeepsTheConnection) {
    // A host with a space and a slash, then a port above 65535. Both are refused before the old
    // connection is touched, which the echo at the end proves.
    EXPECT_THAT(LuaFailure(R"(client:BeginConnect("bad host/", 80))"),
                testing::HasSubstr("no endpoint"));
    EXPECT_THAT(LuaFailure(R"(client:BeginConnect("127.0.0.1", 70000))"),
                testing::HasSubstr("no endpoint"));
    Lua(R"(client:SendMsg("echo:still here"))");
    ASSERT_TRUE(StepUntilHeard("message"));
}

TEST_F(WebSocketDelegateTest, TheServerSeesANormalCloseWhenTheComponentIsDestroyed) {
    // The echo makes sure that the connection is up, so that there is a goodbye to send when the
    // component goes.
    Lua(R"(client:SendMsg("echo:here"))");
    ASSERT_TRUE(StepUntilHeard("message"));
    Lua("Engine.Object.Destroy(client.sceneObject)");
    Step(2);
    // 1000 is the protocol's code for a normal closure; a connection that was merely cut would not
    // carry it.
    EXPECT_EQ(server.ReadLine(), "closed 1000");
}

TEST_F(WebSocketDelegateTest, ACallbackMayDestroyTheComponent) {
    // The callback looks `client` up when it runs, so the last line must point it at `doomed`
    // before a text arrives. The first text then destroys its own receiver, and the second,
    // already ordered, must not be heard.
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

TEST_F(WebSocketDelegateTest, AServerFasterThanTheTextsAreTakenIsHeldBackByTcp) {
    constexpr int size = 16384;
    Lua(R"(
        local port, size = ...
        client:EmptyDelegate()
        taken = 0
        flooded = Corvane.WebSocketDelegate.InstanceDelegate(nil, nil, function(text)
            taken = taken + #text
        end)
        flooded:BeginConnect("127.0.0.1", port)
        flooded:SendMsg("flood:" .. size))",
        port, size);
    // Frames go on, and Lua takes a text in each.
    ASSERT_TRUE(StepUntil([&] { return Lua<int>("return taken") >= 1000 * size; }));
    Lua(R"(flooded:SendMsg("count"))");
    Step(2);
    // The server reports its total in bytes, and what Lua has taken is subtracted from it. The
    // rest must stay below 16 MiB.
    const std::size_t sent = std::stoull(LineAfter(server, "sent "));
    EXPECT_LT(sent - Lua<std::size_t>("return taken"), std::size_t(16 << 20))
        << "what the server sent and Lua has not taken waits in TCP's buffers and the client's "
           "read-ahead";
}

TEST_F(WebSocketDelegateTest, LuaHearsOfTheOpenTheTextsAndTheEndInTheOrderTheyCame) {
    Lua("client:EmptyDelegate()");
    // Servers that send a text and end at once.
    for (const auto& [ending, heard] : {std::pair{"close:4000", "open message close"},
                                        std::pair{"drop", "open message error close"}}) {
        SCOPED_TRACE(ending);
        // Here the orders are arguments, so the server greets and ends without waiting for a text
        // from the client. Open, text and end may therefore reach the client together.
        Testing::ChildProcess greeter = Server("ws_server.py", {"60", "echo:hello", ending});
        Lua(R"(
            got = {}
            greeted = Corvane.WebSocketDelegate.InstanceDelegate(
                Hear("open"), Hear("close"), Hear("message"), Hear("error"))
            greeted:BeginConnect("127.0.0.1", ...))",
            std::stoi(greeter.ReadLine()));
        ASSERT_TRUE(StepUntilHeard("close"));
        Step(5);
        EXPECT_EQ(Lua<std::string>(R"(
            local names = {}
            for _, each in ipairs(got) do names[#names + 1] = each[1] end
            return table.concat(names, " "))"),
                  heard);
        // Order alone would not show this: the open must be heard in an earlier frame, not just
        // earlier within the same one.
        EXPECT_LT(Lua<int>("return got[1][2]"), Lua<int>("return got[2][2]"))
            << "the text comes in a frame after the open";
        EXPECT_EQ(Lua<std::string>("return got[2][3]"), "hello");
        // The next round starts with an empty `got`, to which this client must add nothing.
        Lua("Engine.Object.Destroy(greeted.sceneObject)");
    }
}

TEST_F(WebSocketDelegateTest, DestroyingTheComponentWaitsNotForTheServersGoodbye) {
    Lua("client:EmptyDelegate()");
    Testing::ChildProcess peer = Server("ws_peer.py", {"answer-later", "60"});
    const int peerPort = std::stoi(peer.ReadLine());
    // Used for both clients; the second run replaces the global `client`, whose component has been
    // destroyed by then.
    const char* connect = R"(
        client = Corvane.WebSocketDelegate.InstanceDelegate(Hear("open"))
        client:BeginConnect("127.0.0.1", ...))";
    Lua(connect, peerPort);
    ASSERT_TRUE(StepUntilHeard("open"));
    Lua("Engine.Object.Destroy(client.sceneObject)");
    Step();
    // The server answers the goodbye only once the next client has come.
    Lua(connect, peerPort);
    // `got` is not emptied, so the second client's open is the second in all. That it comes shows
    // that frames went on while the first goodbye was unanswered.
    ASSERT_TRUE(StepUntilHeard("open", 2));
    EXPECT_EQ(peer.ReadLine(), "answered");
    // The second one's goodbye stays unanswered: shutting down ends it.
    Lua("Engine.Object.Destroy(client.sceneObject)");
    Step();
    Application::Shutdown();
    // Connections that outlive their component while they say goodbye are counted here; after the
    // shutdown none may be left.
    EXPECT_EQ(Detail::Lingering::Count(), 0u);
}

}  // namespace
