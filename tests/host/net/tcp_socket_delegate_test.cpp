/*
 * Checks the delegate for length-prefixed texts over loopback TCP, with callbacks that record into
 * the Lua table `got`. A test connects the global `client` to a server, steps frames until a
 * callback has been heard often enough, and then looks at the order, the frames and the arguments.
 * Where something must not happen, it steps some more frames first and counts afterwards.
 * SocketUtil's conversions, on which the framing rests, have a test of their own.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <thread>

#include "host/net/socket_util.h"
#include "host/net/tcp_socket_delegate.h"
#include "net_test.h"
#include "support/tcp_server.h"

namespace {

using namespace Engine;
using Testing::TcpServer;

// A 32-bit big-endian length that counts the text alone, then the text: "z" becomes 00 00 00 01
// 7A. An empty text is four zero bytes.
std::string Frame(std::string_view text) {
    return SocketUtil::ToBytes(static_cast<std::int32_t>(text.size())) + std::string(text);
}

/// A server on 127.0.0.1 that sends its first client one text after another, as fast as TCP
/// lets it, and counts the bytes that it wrote.
class FloodServer {
public:
    // The thread starts last, when the socket listens and `port` is set, so Serve finds all that
    // it uses in place.
    FloodServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(listener, reinterpret_cast<sockaddr*>(&address), size);
        listen(listener, 1);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        thread = std::thread([this] { Serve(); });
    }
    // The order matters. `stopping` ends the send loop, and the shutdown wakes an accept to which
    // no client came; without them the join could wait for ever. The listener is closed after the
    // join, so that the thread never uses a descriptor that has been given away.
    ~FloodServer() {
        stopping = true;
        shutdown(listener, SHUT_RDWR);
        thread.join();
        close(listener);
    }

    int port = 0;
    // Atomic because the test reads it while the serving thread adds to it.
    std::atomic<std::size_t> written = 0;

private:
    void Serve() {
        const int client = accept(listener, nullptr, nullptr);
        if (client < 0) return;
        // A blocked send wakes now and then to see whether the test has ended.
        const timeval wake{.tv_sec = 0, .tv_usec = 100000};
        setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &wake, sizeof wake);
        const std::string frame = Frame(std::string(1000, 'f'));
        for (std::size_t at = 0; !stopping;) {
            // A send may take part of a frame, so `at` remembers where to go on: with frames of
            // 1004 bytes, 4 bytes sent from position 1000 lead back to 0. MSG_NOSIGNAL turns a
            // client that has gone into an error instead of a signal that would end the process.
            const ssize_t sent = send(client, frame.data() + at, frame.size() - at, MSG_NOSIGNAL);
            if (sent > 0) {
                written += std::size_t(sent);
                at = (at + std::size_t(sent)) % frame.size();
            } else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                // A timeout or an interruption tries again and so looks at `stopping`; other
                // errors mean that the connection is over.
                break;
            }
        }
        close(client);
    }

    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::atomic<bool> stopping = false;
    std::thread thread;
};

class TcpSocketDelegateTest : public Testing::NetTest {
protected:
    // `how` is the name of the connecting method, looked up on the client at run time;
    // client[how](client, ...) is the same as a call with a colon. `client` is global so that
    // later Lua snippets can reach it.
    void Connect(int port, const char* how = "BeginConnect") {
        Lua(R"(
            local port, how = ...
            client = Corvane.TcpSocketDelegate.InstanceDelegate(
                Hear("open"), Hear("close"), Hear("message"), Hear("error"))
            client[how](client, "127.0.0.1", port))",
            port, how);
    }

    std::vector<std::string> Messages() {
        return Lua<std::vector<std::string>>(R"(
            local texts = {}
            for _, each in ipairs(got) do
                if each[1] == "message" then texts[#texts + 1] = each[3] end
            end
            return texts)");
    }
};

TEST_F(TcpSocketDelegateTest, StreamsCutAtEveryByteArriveWholeInOrderOnePerFrame) {
    TcpServer server;
    Connect(server.Port());
    ASSERT_TRUE(StepUntilHeard("open"));
    EXPECT_TRUE(Lua<bool>("return got[1][3] ~= nil"));
    // The empty text must arrive as a message too, not be taken for the absence of one.
    const std::vector<std::string> texts = {"", "你好，世界", std::string(300, 'a'), "z"};
    for (const std::string& text : texts) server.Send(Frame(text), 1);
    // Longer than the receive buffer, in pieces that cut its length too.
    const std::string large(300000, 'L');
    server.Send(Frame(large), 4093);
    // Four short texts and the large one, with more patience because of the many small pieces.
    ASSERT_TRUE(StepUntilHeard("message", 5, 30));
    std::vector<std::string> expected = texts;
    expected.push_back(large);
    EXPECT_EQ(Messages(), expected);
    // Frame numbers do not go down in `got`, so comparing each message with the one before it is
    // enough to find two in one frame.
    EXPECT_TRUE(Lua<bool>(R"(
        local last = -1
        for _, each in ipairs(got) do
            if each[1] == "message" then
                if each[2] == last then return false end
                last = each[2]
            end
        end
        return true)"));
}

TEST_F(TcpSocketDelegateTest, AServerFasterThanTheTextsAreTakenIsHeldBackByTcp) {
    FloodServer server;
    Connect(server.port);
    ASSERT_TRUE(StepUntilHeard("message", 5));
    // Until the server stalls, or has sent far more than TCP's buffers could hold.
    constexpr std::size_t plenty = 64 << 20;
    std::size_t seen = 0;
    auto since = std::chrono::steady_clock::now();
    // Ends when the count has stood still for more than a second. The limit of 64 MiB ends the
    // wait for a server that is not held back, and the check after it then fails.
    ASSERT_TRUE(StepUntil([&] {
        const auto now = std::chrono::steady_clock::now();
        if (server.written != seen) {
            seen = server.written;
            since = now;
        }
        return seen >= plenty || now - since > std::chrono::seconds(1);
    }));
    EXPECT_LT(server.written, std::size_t(16 << 20)) << "TCP holds the server back";
    const auto client = Lua<Ref<Corvane::TcpSocketDelegate>>("return client");
    // The received texts that wait for their frame must be bounded as well, or memory would grow
    // where TCP no longer does. At 1004 bytes a frame, 1000 of them are about 1 MB.
    EXPECT_LT(client->Client()->frames.size(), 1000u) << "few texts wait in memory";
    EXPECT_GE(Count("message"), 5);
}

TEST_F(TcpSocketDelegateTest, SendsQueuedTextsFramedOnePerFrameOnceConnected) {
    TcpServer server;
    Connect(server.Port());
    // Sent before the connection is open, so both texts have to wait in the client's queue.
    Lua(R"(client:SendMsg("第一"); client:SendMsg("second"))");
    ASSERT_TRUE(StepUntilHeard("open"));
    ASSERT_TRUE(server.WaitFor(Frame("第一").size()));
    // The second text needs one more frame. Both frames are 10 bytes long, 4 of length and 6 of
    // text, so the server waits for 10 bytes and then for 20.
    Step();
    ASSERT_TRUE(server.WaitFor(Frame("第一").size() + Frame("second").size()));
    EXPECT_EQ(server.Received(), Frame("第一") + Frame("second"));
    EXPECT_EQ(Logged("write:second"), 1);
}

TEST_F(TcpSocketDelegateTest, TheEndOfTheStreamIsADisconnectAlsoInMidFrame) {
    TcpServer server;
    Connect(server.Port());
    ASSERT_TRUE(StepUntilHeard("open"));
    // Six of the eight bytes of the second frame: its whole length and "ha". The part must never
    // be delivered as a text.
    server.Send(Frame("whole") + Frame("half").substr(0, 6));
    server.Drop();
    // Close and message are awaited apart, so the test does not depend on which of them comes
    // first.
    ASSERT_TRUE(StepUntilHeard("close"));
    ASSERT_TRUE(StepUntilHeard("message"));
    Step(10);
    EXPECT_EQ(Messages(), std::vector<std::string>{"whole"});
    EXPECT_EQ(Count("close"), 1);
    // got[1] is the open event; close must hand over the same connection object as open did.
    EXPECT_TRUE(Lua<bool>(R"(
        for _, each in ipairs(got) do
            if each[1] == "close" then return each[3] == got[1][3] end
        end)"));
}

TEST_F(TcpSocketDelegateTest, AnImpossibleLengthClosesTheConnectionBeforeMemoryIsTaken) {
    // A negative length, one byte more than 64 MiB, and the largest that the field can hold.
    for (const std::int32_t length : {-1, (64 << 20) + 1, INT32_MAX}) {
        SCOPED_TRACE(length);
        TcpServer server;
        Lua("got = {}");
        Connect(server.Port());
        ASSERT_TRUE(StepUntilHeard("open"));
        server.Send(SocketUtil::ToBytes(length) + "rest");
        ASSERT_TRUE(StepUntilHeard("close"));
        EXPECT_EQ(Count("message"), 0);
        // The client of this round is destroyed, so that it adds nothing to the `got` of the next.
        Lua("Engine.Object.Destroy(client.sceneObject)");
        Step();
    }
    EXPECT_EQ(Logged("e:a frame of"), 3);
}

TEST_F(TcpSocketDelegateTest, WithoutAConnectionCloseComesEvery300Frames) {
    int closedPort = 0;
    {
        TcpServer gone;
        closedPort = gone.Port();
    }
    Connect(closedPort);
    // The count is exact: nothing in 299 frames, a close in the 300th, and another after 300 more.
    // Its argument is nil, as no connection was ever made.
    Step(299);
    EXPECT_EQ(Count("close"), 0);
    Step();
    EXPECT_EQ(Count("close"), 1);
    EXPECT_TRUE(Lua<bool>("return got[1][3] == nil"));
    Step(300);
    EXPECT_EQ(Count("close"), 2);
}

TEST_F(TcpSocketDelegateTest, ANameIsNoAddressButTheConnectionIsReplaced) {
    EXPECT_THAT(LuaFailure(R"(
        client = Corvane.TcpSocketDelegate.InstanceDelegate(Hear("open"), Hear("close"))
        client:BeginConnectIPAddress("localhost", 80))"),
                testing::HasSubstr("localhost"));
    // The refused address raises an error at once, and still the delegate counts as unconnected
    // and reports its close after 300 frames.
    Step(300);
    EXPECT_EQ(Count("close"), 1);
}

TEST_F(TcpSocketDelegateTest, AReconnectOpensAgainAndIgnoresTheOldConnection) {
    TcpServer first, second;
    Connect(first.Port());
    ASSERT_TRUE(StepUntilHeard("open"));
    // These texts may have reached the client already when it reconnects, and must not be heard in
    // place of the new connection's.
    first.Send(Frame("old") + Frame("old too"), 1);
    Lua("client:BeginConnect('127.0.0.1', ...)", second.Port());
    ASSERT_TRUE(StepUntilHeard("open", 2));
    second.Send(Frame("new"));
    ASSERT_TRUE(StepUntilHeard("message"));
    Step(10);
    EXPECT_EQ(Messages(), std::vector<std::string>{"new"});
    // The replaced connection is closed in Lua's eyes before the new one opens: open, close, open.
    EXPECT_EQ(Lua<std::string>("return got[2][1]"), "close");
}

TEST_F(TcpSocketDelegateTest, CallbacksMayReconnectClearOrDestroy) {
    TcpServer server, other;
    // The first open reconnects from inside its own callback. The check for a count of 1 keeps the
    // second open from doing so again, which would never end.
    Lua(R"(
        local port, otherPort = ...
        client = Corvane.TcpSocketDelegate.InstanceDelegate(
            function(connection)
                Hear("open")(connection)
                if Count("open") == 1 then client:BeginConnect("127.0.0.1", otherPort) end
            end,
            Hear("close"),
            function(text)
                Hear("message")(text)
                if text == "clear" then client:EmptyDelegate() end
                if text == "destroy" then Engine.Object.Destroy(client.sceneObject) end
            end)
        client:BeginConnect("127.0.0.1", port))",
        server.Port(), other.Port());
    ASSERT_TRUE(StepUntilHeard("open", 2));
    // Both texts come in one piece, so the second may wait in the client when the first destroys
    // it; it must not be delivered.
    other.Send(Frame("destroy") + Frame("unheard"));
    ASSERT_TRUE(StepUntilHeard("message"));
    Step(10);
    EXPECT_EQ(Messages(), std::vector<std::string>{"destroy"});
    EXPECT_FALSE(Lua<bool>("return Engine.Object.IsAlive(client)"));
}

TEST_F(TcpSocketDelegateTest, StoppedOrClearedItDeliversNothingMore) {
    TcpServer server;
    Connect(server.Port());
    ASSERT_TRUE(StepUntilHeard("open"));
    // Two steps of silence: after StopTcp no message arrives, and after EmptyDelegate not even the
    // server's end is heard.
    Lua("client:StopTcp()");
    server.Send(Frame("late"));
    Step(30);
    EXPECT_EQ(Count("message"), 0);
    Lua("client:EmptyDelegate()");
    server.Drop();
    Step(30);
    EXPECT_EQ(Count("close"), 0);
}

TEST(SocketUtilTest, ConvertsBigEndian) {
    // 258 is 0x0102, so the bytes are 0, 0, 1, 2; the size is given because the literal begins
    // with zeros.
    EXPECT_EQ(SocketUtil::ToBytes(std::int32_t(258)), std::string("\0\0\1\2", 4));
    EXPECT_EQ(SocketUtil::ToBytes(std::uint16_t(0xABCD)), "\xAB\xCD");
    EXPECT_EQ(SocketUtil::ToBytes(std::int64_t(-2)), std::string(7, '\xFF') + "\xFE");
    EXPECT_EQ(SocketUtil::ToInt(std::string("\0\0\1\2", 4)), 258);
    EXPECT_EQ(SocketUtil::ToShort("\xFF\xFE"), -2);
    EXPECT_EQ(SocketUtil::ToLong(SocketUtil::ToBytes(std::int64_t(INT64_MIN) + 5)), INT64_MIN + 5);
    // Input that is not exactly four bytes long gives 0 and no error.
    for (const std::string_view wrong : {"abc", "abcde", ""})
        EXPECT_EQ(SocketUtil::ToInt(wrong), 0);
    // The order is red, green, blue, alpha; 0.5 of 255 is 127.5 and comes out as 80, which is 128.
    EXPECT_EQ(SocketUtil::ToHex(Color{1, 0.5f, 0, 1}), "FF8000FF");
}

}  // namespace
