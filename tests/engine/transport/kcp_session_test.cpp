#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/transport/kcp_session.h"
#include "support/child_process.h"
#include "support/kcp_server.h"

namespace {

using namespace Engine;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Kind = KcpSession::Event::Kind;

Kcp::Settings GameSettings() {
    Kcp::Settings settings;
    settings.noDelay = true;
    settings.interval = 10;
    settings.fastResend = 2;
    settings.congestionControl = false;
    settings.sendWindow = settings.receiveWindow = 64;
    settings.mtu = 512;
    settings.minimumRto = 30;
    return settings;
}

std::vector<KcpSession::Event> Collect(KcpSession& session, std::size_t count,
                                       std::chrono::milliseconds patience = 10s) {
    std::vector<KcpSession::Event> events;
    for (const auto end = Clock::now() + patience; events.size() < count && Clock::now() < end;) {
        KcpSession::Event event;
        if (session.Next(event)) {
            events.push_back(std::move(event));
        } else {
            std::this_thread::sleep_for(1ms);
        }
    }
    return events;
}

TEST(KcpSessionTest, ExchangesTextsWithAServer) {
    Testing::KcpServer server;
    KcpSession session(GameSettings(), 3600s);
    session.Start("127.0.0.1", server.port);
    const std::vector<std::string> texts = {"你好", "", std::string(session.MaxMessage(), 'x'),
                                            "end"};
    for (const std::string& text : texts) session.Send(text);
    const auto events = Collect(session, texts.size());
    ASSERT_EQ(events.size(), texts.size());
    for (std::size_t index = 0; index < texts.size(); ++index) {
        EXPECT_EQ(events[index].kind, Kind::Message);
        EXPECT_EQ(events[index].text, texts[index]);
    }
    EXPECT_THROW(session.Send(std::string(session.MaxMessage() + 1, 'x')), std::exception);
    EXPECT_TRUE(session.IsRunning());
}

TEST(KcpSessionTest, OnlyTheServerIsHeard) {
    Testing::KcpServer server;
    KcpSession session(GameSettings(), 3600s);
    session.Start("127.0.0.1", server.port);
    session.Send("first");
    ASSERT_EQ(Collect(session, 1).size(), 1u);
    // A stranger sends a well-formed push of its own to the client's port.
    int strangerPort = 0;
    const int stranger = Testing::UdpSocket(&strangerPort);
    std::string push(24 + 3, '\0');
    push[4] = char(Kcp::push);
    push[6] = 64;
    push[12] = 1;  // the next sequence number that the client expects
    push[20] = 3;
    push.replace(24, 3, "bad");
    sendto(stranger, push.data(), push.size(), 0, reinterpret_cast<const sockaddr*>(&server.client),
           server.clientSize);
    close(stranger);
    session.Send("second");
    const auto events = Collect(session, 2, 500ms);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].text, "second");
}

TEST(KcpSessionTest, AServerThatFallsSilentEndsTheSession) {
    Testing::KcpServer server;
    KcpSession session(GameSettings(), 300ms);
    session.Start("127.0.0.1", server.port);
    // Before the first datagram from the server the session waits as long as it takes.
    std::this_thread::sleep_for(400ms);
    EXPECT_TRUE(session.IsRunning());
    session.Send("hello");
    ASSERT_EQ(Collect(session, 1).size(), 1u);
    server.silent = true;
    const auto events = Collect(session, 1, 3s);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, Kind::Timeout);
    EXPECT_FALSE(session.IsRunning());
    session.Send("dropped");
}

TEST(KcpSessionTest, RefusesAHostName) {
    KcpSession session(GameSettings(), 3600s);
    EXPECT_THROW(session.Start("localhost", 9), std::exception);
    EXPECT_FALSE(session.IsRunning());
}

TEST(KcpSessionTest, StopsAtOnceWhateverTheServerDoes) {
    Testing::KcpServer server;
    server.silent = true;
    KcpSession session(GameSettings(), 3600s);
    session.Start("127.0.0.1", server.port);
    for (int index = 0; index < 100; ++index) session.Send(std::string(10000, 'x'));
    std::this_thread::sleep_for(50ms);
    const auto start = Clock::now();
    session.Stop();
    EXPECT_LT(Clock::now() - start, 200ms);
    EXPECT_FALSE(session.IsRunning());
}

TEST(KcpSessionTest, StoppingClosesTheSocketWhileTheSessionLives) {
    const auto openFiles = [] {
        const std::filesystem::directory_iterator folder("/proc/self/fd");
        return std::distance(begin(folder), end(folder));
    };
    Testing::KcpServer server;
    KcpSession session(GameSettings(), 3600s);
    const auto before = openFiles();
    session.Start("127.0.0.1", server.port);
    session.Send("hello");
    ASSERT_EQ(Collect(session, 1).size(), 1u);
    EXPECT_EQ(openFiles(), before + 1);
    session.Stop();
    EXPECT_EQ(openFiles(), before);
}

// Against a server on a KCP implementation that this project did not write, `kcp_peer/main.go`,
// which the build makes where Go and its KCP library are installed and names in CORVANE_KCP_PEER.
// Under CI (CI is set) it must run. It writes the exchange where CORVANE_KCP_RECORD names a file.
TEST(KcpSessionTest, EchoesWithAnIndependentPeerAtTwentyPercentLoss) {
    const char* peer = std::getenv("CORVANE_KCP_PEER");
    if (!peer && std::getenv("CI")) FAIL() << "the Go KCP peer was not built";
    if (!peer) GTEST_SKIP() << "the Go KCP peer was not built: Go or its KCP library is missing";
    const char* record = std::getenv("CORVANE_KCP_RECORD");
    for (const char* loss : {"0", "0.2"}) {
        SCOPED_TRACE(loss);
        std::vector<std::string> command = {peer, "-loss", loss, "-seconds", "60"};
        if (record) command.push_back("-trace");
        Testing::ChildProcess server(command);
        const int port = std::stoi(server.ReadLine());
        KcpSession session(GameSettings(), 3600s);
        session.Start("127.0.0.1", port);
        std::vector<std::string> texts = {"你好，世界", "hello", std::string(1000, 'k')};
        if (!record) {
            for (int index = 0; index < 200; ++index) {
                texts.push_back(std::to_string(index) +
                                std::string(std::size_t(index * 97 % 6000), 'z'));
            }
        }
        for (const std::string& text : texts) session.Send(text);
        const auto events = Collect(session, texts.size(), 30s);
        ASSERT_EQ(events.size(), texts.size());
        for (std::size_t index = 0; index < texts.size(); ++index) {
            ASSERT_EQ(events[index].text, texts[index]) << "text " << index;
        }
        if (record && std::string(loss) == "0") {
            std::ofstream file(record);
            for (const std::string& text : texts) file << "text " << text << "\n";
            std::this_thread::sleep_for(300ms);
            session.Stop();
            try {
                while (true) file << server.ReadLine(500) << "\n";
            } catch (const std::exception&) {
            }
            return;
        }
    }
}

}  // namespace
