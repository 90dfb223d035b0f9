/*
 * Exercises TcpStream and WebSocket over the loopback interface against an in-process TcpServer, a
 * bare listening socket and Python child processes. Both connections report through events, so a
 * test acts, polls with NextEvent and checks the kinds and payloads in the order they come.
 * ReceiveAll joins received chunks on top of that poll, and Expect adds the checks for WebSocket
 * events. Much of the file is about endings: each way a connection can stop has its own event
 * sequence, and neither stopping nor destroying one may block or kill the process.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <thread>

#include "engine/transport/lingering.h"
#include "engine/transport/tcp_stream.h"
#include "engine/transport/web_socket.h"
#include "support/child_process.h"
#include "support/tcp_server.h"

namespace {

using namespace Engine;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Polls every millisecond, since Next returns at once whether or not an event is there. The event
// type is deduced from the connection, so one helper serves both classes. A timeout is a non-fatal
// failure: the caller goes on with an event that no successful Next filled.
template <class Connection, class Event = typename Connection::Event>
Event NextEvent(Connection& connection, std::chrono::milliseconds patience = 10s) {
    Event event;
    for (const auto end = Clock::now() + patience; Clock::now() < end;) {
        if (connection.Next(event)) return event;
        std::this_thread::sleep_for(1ms);
    }
    ADD_FAILURE() << "no event";
    return event;
}

using TcpKind = TcpStream::Event::Kind;

/// The bytes that arrive until the stream ends or `size` have come.
std::string ReceiveAll(TcpStream& stream, std::size_t size, bool* ended = nullptr) {
    std::string bytes;
    // A chunk is appended whole, so the result can be longer than `size` if the peer sent more.
    while (bytes.size() < size) {
        const TcpStream::Event event = NextEvent(stream);
        // `ended` is written just when a non-data event stops the loop; a caller whose bytes all
        // arrive must have initialised it.
        if (event.kind != TcpKind::Received) {
            if (ended) *ended = event.kind == TcpKind::Ended;
            break;
        }
        bytes += event.bytes;
    }
    return bytes;
}

TEST(TcpStreamTest, CarriesBytesBothWaysInOrder) {
    Testing::TcpServer server;
    TcpStream stream;
    stream.Connect("localhost", server.Port());
    EXPECT_EQ(NextEvent(stream).kind, TcpKind::Connected);
    EXPECT_TRUE(stream.IsConnected());
    std::string sent;
    // A piece is the digits, six bytes of UTF-8 and a comma, so the thousand pieces make 2890 +
    // 7000 = 9890 bytes. Any loss or reordering between the many small sends shows in the
    // comparison.
    for (int index = 0; index < 1000; ++index) {
        const std::string piece = std::to_string(index) + "中文,";
        stream.Send(piece);
        sent += piece;
    }
    ASSERT_TRUE(server.WaitFor(sent.size()));
    EXPECT_EQ(server.Received(), sent);
    server.Send("逐字节", 1);
    // Three characters of three bytes each: ReceiveAll gathers 9 bytes, over however many events
    // they arrive.
    EXPECT_EQ(ReceiveAll(stream, std::string("逐字节").size()), "逐字节");
}

TEST(TcpStreamTest, TheEndOfTheStreamClosesIt) {
    Testing::TcpServer server;
    TcpStream stream;
    stream.Connect("127.0.0.1", server.Port());
    ASSERT_EQ(NextEvent(stream).kind, TcpKind::Connected);
    server.Send("tail");
    server.Drop();
    bool ended = false;
    // Asking for 100 bytes when 4 were sent keeps the loop reading until the end event, which
    // proves that the data comes before the end.
    EXPECT_EQ(ReceiveAll(stream, 100, &ended), "tail");
    EXPECT_TRUE(ended);
    EXPECT_FALSE(stream.IsConnected());
    // Sending on an ended stream must simply return; the test has nothing to check but that it
    // does.
    stream.Send("into nothing");
}

TEST(TcpStreamTest, WritingToAPeerThatLeftRaisesNoSignal) {
    Testing::TcpServer server;
    TcpStream stream;
    stream.Connect("127.0.0.1", server.Port());
    ASSERT_EQ(NextEvent(stream).kind, TcpKind::Connected);
    server.Drop();
    // The process would die of SIGPIPE here if a write raised it.
    for (int index = 0; index < 200 && stream.IsConnected(); ++index) {
        // Up to 200 writes of 64 KiB, 12.5 MiB in all, with pauses so that the peer's absence is
        // noticed while writes still go out.
        stream.Send(std::string(65536, 'x'));
        std::this_thread::sleep_for(1ms);
    }
    TcpStream::Event event;
    // Data events may still be queued ahead of the final one, so they are skipped. Either ending
    // is accepted below.
    while ((event = NextEvent(stream)).kind == TcpKind::Received) {
    }
    EXPECT_TRUE(event.kind == TcpKind::Ended || event.kind == TcpKind::Closed);
}

TEST(TcpStreamTest, AWriteThatStallsClosesTheConnection) {
    // A server that accepts and never reads.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so bind picks a free one, and getsockname reads it back for the client.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
    // The kernel completes handshakes for the backlog by itself, so the client connects although
    // accept is not called.
    listen(listener, 1);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    TcpStream stream({.sendBuffer = 1024, .writeTimeout = 200ms});
    stream.Connect("127.0.0.1", ntohs(address.sin_port));
    ASSERT_EQ(NextEvent(stream).kind, TcpKind::Connected);
    // 64 MiB is far more than the socket buffers on both sides take, so the write cannot finish
    // and must run into the 200 ms timeout.
    stream.Send(std::string(64 << 20, 'x'));
    const TcpStream::Event event = NextEvent(stream);
    EXPECT_EQ(event.kind, TcpKind::WriteFailed);
    // For a failure, `bytes` carries the reason instead of received data.
    EXPECT_EQ(event.bytes, "a write stalled");
    close(listener);
}

TEST(TcpStreamTest, ReportsWhyItCouldNotConnect) {
    int closedPort = 0;
    {
        // The server lives just long enough to lend a port number that nothing listens on
        // afterwards.
        Testing::TcpServer gone;
        closedPort = gone.Port();
    }
    TcpStream refused, unknown;
    refused.Connect("127.0.0.1", closedPort);
    // The `.invalid` domain is reserved and never resolves, so this fails at the name and not at
    // the connection.
    unknown.Connect("no-such-host.invalid", 80);
    EXPECT_EQ(NextEvent(refused).kind, TcpKind::Failed);
    EXPECT_EQ(NextEvent(unknown).kind, TcpKind::Unresolved);
}

TEST(TcpStreamTest, EndsAtOnceWhateverThePeerDoes) {
    Testing::TcpServer server;
    auto stream = std::make_unique<TcpStream>();
    stream->Connect("127.0.0.1", server.Port());
    // Queues 100 MiB, so that the destructor meets a good deal of unsent data and must drop it,
    // not wait for it.
    for (int index = 0; index < 100; ++index) stream->Send(std::string(1 << 20, 'x'));
    std::this_thread::sleep_for(50ms);
    const auto start = Clock::now();
    stream.reset();
    EXPECT_LT(Clock::now() - start, 200ms);
}

using WsKind = WebSocket::Event::Kind;

/// The WebSocket server of `ws_server.py`.
struct WsServer {
    // Must stay above `port`: members are initialised in declaration order, and the port is the
    // first line this process prints.
    Testing::ChildProcess process{{"/usr/bin/python3", TEST_FOLDER "/ws_server.py", "60"}};
    int port = std::stoi(process.ReadLine());
};

/// The misbehaving server of `ws_peer.py`.
struct WsPeer {
    explicit WsPeer(const std::string& mode)
        : process({"/usr/bin/python3", TEST_FOLDER "/ws_peer.py", mode, "60"}) {}
    // Declared before `port` because the port is read from its output.
    Testing::ChildProcess process;
    int port = std::stoi(process.ReadLine());
};

// Compares kinds as integers so that a mismatch prints readable numbers, along with the event's
// data. Empty `data` means the payload is not checked. The event is returned for further checks,
// such as its code or size.
WebSocket::Event Expect(WebSocket& socket, WsKind kind, std::string data = {}) {
    const WebSocket::Event event = NextEvent(socket);
    EXPECT_EQ(int(event.kind), int(kind)) << event.data;
    if (!data.empty()) {
        EXPECT_EQ(event.data, data);
    }
    return event;
}

TEST(WebSocketTest, TakesWholeMessagesHoweverTheyTravel) {
    WsServer server;
    WebSocket socket;
    socket.Open("127.0.0.1", server.port, "/channel");
    Expect(socket, WsKind::Opened);
    // All four orders leave before any reply is taken, so the replies must queue up and come out
    // in the order of the orders.
    for (const char* order :
         {"echo:你好", "fragments:分片消息", "ping:after the ping", "raw:字节"}) {
        socket.SendBinary(order);
    }
    Expect(socket, WsKind::Text, "你好");
    Expect(socket, WsKind::Text, "分片消息");
    Expect(socket, WsKind::Text, "after the ping");
    Expect(socket, WsKind::Binary, "字节");
}

TEST(WebSocketTest, ReportsTheServersCloseCode) {
    WsServer server;
    WebSocket socket;
    socket.Open("localhost", server.port, "/channel");
    Expect(socket, WsKind::Opened);
    socket.SendBinary("close:4001");
    const WebSocket::Event closed = Expect(socket, WsKind::Closed, "bye");
    EXPECT_EQ(closed.code, 4001);
    // As with TcpStream, sending after the close must do nothing harmful.
    socket.SendBinary("echo:into nothing");
}

TEST(WebSocketTest, AnAbruptEndIsAnErrorAndThenAClose) {
    WsServer server;
    WebSocket socket;
    socket.Open("127.0.0.1", server.port, "/channel");
    Expect(socket, WsKind::Opened);
    socket.SendBinary("drop");
    Expect(socket, WsKind::Error);
    // 1006 is the code kept for a connection that ended without a close frame, so it is made up
    // locally and not sent by the peer.
    EXPECT_EQ(Expect(socket, WsKind::Closed).code, 1006);
}

TEST(WebSocketTest, AMessageAboveTheLimitEndsTheConnection) {
    WsServer server;
    WebSocket socket;
    socket.Open("127.0.0.1", server.port, "/channel");
    Expect(socket, WsKind::Opened);
    // The limit is inclusive: a message of exactly maxMessage bytes arrives, one byte more ends
    // the connection.
    socket.SendBinary("big:" + std::to_string(WebSocket::maxMessage));
    EXPECT_EQ(Expect(socket, WsKind::Binary).data.size(), WebSocket::maxMessage);
    socket.SendBinary("big:" + std::to_string(WebSocket::maxMessage + 1));
    Expect(socket, WsKind::Error);
    Expect(socket, WsKind::Closed);
}

TEST(WebSocketTest, AClosedPortIsAnErrorAndThenAClose) {
    int closedPort = 0;
    {
        Testing::TcpServer gone;
        closedPort = gone.Port();
    }
    WebSocket socket;
    socket.Open("127.0.0.1", closedPort, "/channel");
    Expect(socket, WsKind::Error);
    Expect(socket, WsKind::Closed);
}

TEST(WebSocketTest, AServerFasterThanItsMessagesAreTakenIsHeldBackByTcp) {
    constexpr std::size_t size = 16384;
    WsServer server;
    WebSocket socket;
    socket.Open("127.0.0.1", server.port, "/channel");
    Expect(socket, WsKind::Opened);
    socket.SendBinary("flood:" + std::to_string(size));
    // Nothing is taken until a message has waited a second to leave the server, or all have left.
    const std::string line = server.process.ReadLine();
    // The line is "held " and a number, which is parsed from offset 5. The bound of 16 MiB equals
    // 1024 messages of 16384 bytes.
    ASSERT_EQ(line.substr(0, 5), "held ") << line;
    EXPECT_LT(std::stoull(line.substr(5)), std::size_t(16 << 20))
        << "the client holds no more than its read-ahead, and TCP's buffers the rest";
    // Reading goes on as messages are taken, past all that the server could send while held.
    for (int index = 0; index < 2048; ++index) {
        ASSERT_EQ(Expect(socket, WsKind::Text).data.size(), size);
    }
}

TEST(WebSocketTest, AClosingHandshakeThatDoesNotEndEndsTheConnectionInAWhile) {
    struct Case {
        const char* mode;
        bool weClose;  ///< We begin the closing handshake.
        // An Error event must come before the closing one.
        bool error;
        std::uint16_t code;
    };
    for (const Case& each : {
             Case{"close-and-hold", false, false, 4000},  // says goodbye, keeps the connection
             Case{"too-big", false, true, 1006},          // the protocol fails it, no answer
             Case{"answer-later", true, true, 1006},      // our goodbye stays unanswered
         }) {
        SCOPED_TRACE(each.mode);
        WsPeer peer(each.mode);
        WebSocket socket;
        socket.Open("127.0.0.1", peer.port, "/channel");
        Expect(socket, WsKind::Opened);
        if (each.weClose) socket.Close();
        if (each.error) Expect(socket, WsKind::Error);
        // The patience is tied to closeWait instead of the default 10 s, so a connection that
        // hangs on past its wait fails here.
        EXPECT_EQ(NextEvent(socket, 4 * WebSocket::closeWait).code, each.code);
    }
}

TEST(WebSocketTest, DestroyingItWaitsNotForThePeersGoodbye) {
    WsPeer peer("answer-later");
    auto first = std::make_unique<WebSocket>();
    first->Open("127.0.0.1", peer.port, "/channel");
    Expect(*first, WsKind::Opened);
    // The peer still withholds its answer. A destructor that waited for it would keep the second
    // client from coming, which is what the peer waits for.
    first.reset();
    // The peer answers the goodbye only once the next client has come.
    WebSocket second;
    second.Open("127.0.0.1", peer.port, "/channel");
    Expect(second, WsKind::Opened);
    EXPECT_EQ(peer.process.ReadLine(), "answered");
    // The first is freed once its close has ended.
    for (const auto end = Clock::now() + 10s; Detail::Lingering::Count() > 0 && Clock::now() < end;)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(Detail::Lingering::Count(), 0u);
}

}  // namespace
