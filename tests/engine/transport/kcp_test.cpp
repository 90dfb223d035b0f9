#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "engine/transport/kcp.h"

namespace {

using namespace Engine;

/// The settings that the game's client and servers share.
Kcp::Settings GameSettings() {
    Kcp::Settings settings;
    settings.noDelay = true;
    settings.interval = 10;
    settings.fastResend = 2;
    settings.congestionControl = false;
    settings.sendWindow = settings.receiveWindow = 64;
    settings.mtu = 512;
    settings.minimumRto = 30;
    settings.deadLink = 1000;
    return settings;
}

/// Two ends on a manual clock, joined by a link that drops, repeats and delays datagrams, each by
/// its own chance; a delayed datagram overtakes those sent after it.
struct LossyLink {
    struct Flight {
        std::uint32_t due;
        int to;
        std::string datagram;
    };

    explicit LossyLink(double loss, double repeat = 0, double delay = 0)
        : loss(loss), repeat(repeat), delay(delay) {}

    void Carry(int to, std::string_view datagram) {
        for (int copies = chance(random) < repeat ? 2 : 1; copies > 0; --copies) {
            if (chance(random) < loss) continue;
            const std::uint32_t late = chance(random) < delay ? 40 : 0;
            flights.push_back({now + 1 + late - (late ? std::uint32_t(chance(random) * 30) : 0), to,
                               std::string(datagram)});
        }
    }

    /// Runs both ends for `milliseconds`, gathering what each receives.
    void Run(std::uint32_t milliseconds) {
        for (const std::uint32_t end = now + milliseconds; now < end; ++now) {
            std::stable_sort(flights.begin(), flights.end(),
                             [](const Flight& a, const Flight& b) { return a.due < b.due; });
            while (!flights.empty() && flights.front().due <= now) {
                const Flight flight = flights.front();
                flights.erase(flights.begin());
                EXPECT_TRUE(ends[flight.to]->Input(flight.datagram));
            }
            for (int index = 0; index < 2; ++index) {
                ends[index]->Update(now);
                while (auto message = ends[index]->Receive()) received[index].push_back(*message);
            }
        }
    }

    double loss, repeat, delay;
    std::mt19937 random{7};
    std::uniform_real_distribution<double> chance{0, 1};
    std::uint32_t now = 0;
    std::vector<Flight> flights;
    Kcp client{GameSettings(), [this](std::string_view datagram) { Carry(1, datagram); }};
    Kcp server{GameSettings(), [this](std::string_view datagram) { Carry(0, datagram); }};
    Kcp* ends[2] = {&client, &server};
    std::vector<std::string> received[2];
};

std::vector<std::string> Messages(std::size_t largest) {
    std::vector<std::string> messages = {"", "你好，世界", std::string(488, 'a'),
                                         std::string(489, 'b'), std::string(largest, 'c')};
    for (int index = 0; index < 300; ++index) {
        messages.push_back(std::to_string(index) +
                           std::string(std::size_t(index * 37 % 3000), 'd'));
    }
    return messages;
}

std::string Reversed(const std::string& text) {
    return {text.rbegin(), text.rend()};
}

TEST(KcpTest, MessagesArriveWholeAndInOrderOverABadLink) {
    struct Case {
        double loss, repeat, delay;
    };
    for (const Case link :
         {Case{0, 0, 0}, Case{0.2, 0, 0}, Case{0.2, 0.2, 0.3}, Case{0.3, 0.1, 0.5}}) {
        SCOPED_TRACE(testing::Message() << "loss " << link.loss << ", repeats " << link.repeat
                                        << ", delays " << link.delay);
        LossyLink line(link.loss, link.repeat, link.delay);
        const auto messages = Messages(line.client.MaxMessage());
        for (const std::string& message : messages) {
            line.client.Send(message);
            line.server.Send(Reversed(message));
        }
        line.Run(120000);
        ASSERT_EQ(line.received[1].size(), messages.size());
        ASSERT_EQ(line.received[0].size(), messages.size());
        for (std::size_t index = 0; index < messages.size(); ++index) {
            ASSERT_EQ(line.received[1][index], messages[index]) << "message " << index;
            ASSERT_EQ(line.received[0][index], Reversed(messages[index])) << "message " << index;
        }
        EXPECT_EQ(line.client.Pending(), 0u);
        EXPECT_FALSE(line.client.IsDead());
    }
}

TEST(KcpTest, AMessageTooLongForTheWindowIsRefusedAndTheLinkGoesOn) {
    LossyLink line(0);
    const std::size_t largest = line.client.MaxMessage();
    EXPECT_EQ(largest, 64u * 488);
    EXPECT_THROW(line.client.Send(std::string(largest + 1, 'x')), std::exception);
    line.client.Send("after");
    line.Run(100);
    EXPECT_EQ(line.received[1], std::vector<std::string>{"after"});
}

TEST(KcpTest, AFullReceiverStopsTheSenderUntilItReadsAgain) {
    LossyLink line(0);
    for (int index = 0; index < 200; ++index)
        line.client.Send(std::string(400, char('a' + index % 26)));
    // The server reads nothing: its window fills and the client must wait, not lose.
    std::vector<std::string> held;
    line.ends[1] = &line.server;
    for (int ms = 0; ms < 2000; ++ms) {
        line.client.Update(line.now);
        line.server.Update(line.now);
        while (!line.flights.empty() && line.flights.front().due <= line.now) {
            const auto flight = line.flights.front();
            line.flights.erase(line.flights.begin());
            line.ends[flight.to]->Input(flight.datagram);
        }
        ++line.now;
    }
    EXPECT_GT(line.client.Pending(), 0u);
    line.Run(30000);
    ASSERT_EQ(line.received[1].size(), 200u);
    EXPECT_EQ(line.received[1][199], std::string(400, char('a' + 199 % 26)));
}

TEST(KcpTest, DatagramsOfAnotherConversationOrMalformedAreRefused) {
    LossyLink line(0);
    std::string datagram(24, '\0');
    datagram[4] = char(Kcp::push);
    EXPECT_TRUE(line.server.Input(datagram));
    std::string other = datagram;
    other[0] = 1;
    std::string badCommand = datagram;
    badCommand[4] = 99;
    std::string overlong = datagram;
    overlong[20] = 5;
    for (const std::string& bad : {other, badCommand, overlong, datagram.substr(0, 23)}) {
        EXPECT_FALSE(line.server.Input(bad));
    }
}

std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t at = 0; at + 1 < hex.size(); at += 2) {
        bytes.push_back(char(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16)));
    }
    return bytes;
}

/// The datagrams of one exchange with a KCP server that this project did not write: "in" lines
/// went to the server, "out" lines came from it. The client sent the texts of `recorded_texts`.
struct Recording {
    std::vector<std::string> in, out;
    std::vector<std::string> texts;
};

Recording ReadRecording() {
    Recording recording;
    std::ifstream file(TEST_FOLDER "/kcp_exchange.txt");
    std::string line;
    while (std::getline(file, line)) {
        if (line.starts_with("text ")) recording.texts.push_back(line.substr(5));
        if (line.starts_with("in ")) recording.in.push_back(FromHex(line.substr(3)));
        if (line.starts_with("out ")) recording.out.push_back(FromHex(line.substr(4)));
    }
    return recording;
}

TEST(KcpTest, SpeaksTheStandardWireFormat) {
    const Recording recording = ReadRecording();
    ASSERT_FALSE(recording.out.empty());
    std::vector<std::string> sent;
    Kcp client(GameSettings(), [&](std::string_view datagram) { sent.emplace_back(datagram); });
    for (const std::string& text : recording.texts) client.Send(text);
    client.Update(0);
    ASSERT_FALSE(sent.empty());
    // The first datagram is the same as the recorded one but for the time stamps (bytes 8 to 11
    // of each segment), which were taken on another clock.
    std::string mine = sent.front(), theirs = recording.in.front();
    ASSERT_EQ(mine.size(), theirs.size());
    for (std::size_t at = 0; at + Kcp::headerSize <= mine.size();) {
        std::fill_n(mine.begin() + std::ptrdiff_t(at) + 8, 4, '\0');
        std::fill_n(theirs.begin() + std::ptrdiff_t(at) + 8, 4, '\0');
        at += Kcp::headerSize + std::uint8_t(mine[at + 20]) + 256u * std::uint8_t(mine[at + 21]);
    }
    EXPECT_EQ(mine, theirs);

    // The server's datagrams acknowledge ours and echo each text, several segments to a datagram.
    std::uint32_t now = 0;
    std::vector<std::string> echoed;
    for (const std::string& datagram : recording.out) {
        client.Update(now += 10);
        EXPECT_TRUE(client.Input(datagram));
        while (auto message = client.Receive()) echoed.push_back(*message);
    }
    EXPECT_EQ(echoed, recording.texts);
}

}  // namespace
