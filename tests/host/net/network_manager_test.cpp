/*
 * Drives the manager against loopback sockets and checks what Lua hears of it. The fixture routes
 * dispatched events through Testing::LuaEvents to the Lua function OnSocket, which appends them to
 * the table `events`; the socket tests connect, step frames until enough events are there, and
 * compare their codes. The table is not emptied within a test, so expected counts and codes
 * include those of earlier connections. Two tests exercise ByteBuffer alone, without a socket.
 */
#include "host/net/network_manager.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "host/core/app_const.h"
#include "net_test.h"
#include "support/tcp_server.h"

namespace {

using namespace Engine;
using namespace Corvane;
using Testing::TcpServer;

class NetworkManagerTest : public Testing::NetTest {
protected:
    NetworkManagerTest() {
        // The member initialiser of `manager` has run before this body, so the component exists
        // already. The body steps no frame, so the command and `dispatch` are both in place before
        // a test connects.
        Testing::LuaEvents::Register();
        SetGlobal("manager", manager);
        // ToBytes leaves the read position alone: tests still read the first body byte from
        // `buffer` after this call. `bytes` holds the frame without its length, so it begins with
        // the two bytes of the code.
        Lua(R"(
            events = {}
            function OnSocket(code, buffer)
                local bytes = buffer:ToBytes():ToString()
                events[#events + 1] = {code = code, buffer = buffer, bytes = bytes,
                                       frame = Engine.Time.frameCount}
            end
            function Dispatch(code, buffer) OnSocket(code, buffer) end
            function Codes()
                local codes = {}
                for _, each in ipairs(events) do codes[#codes + 1] = each.code end
                return codes
            end)");
        // Dispatch looks OnSocket up by its global name at each call, so a test can put another
        // OnSocket in its place later and still receive the events.
        Testing::LuaEvents::dispatch = Lua<LuaFunction>("return Dispatch");
    }

    // The static `dispatch` outlives the fixture, so its Lua function is let go of before the base
    // class tears down.
    void TearDown() override {
        Testing::LuaEvents::dispatch = nullptr;
        NetTest::TearDown();
    }

    // SendConnect takes no arguments; address and port reach it through the static AppConst, and
    // stay set for a later SendConnect in the same test.
    void Connect(int port) {
        AppConst::SocketAddress = "127.0.0.1";
        AppConst::SocketPort = port;
        Lua("manager:SendConnect()");
    }
    bool StepUntilEvents(int count) {
        return StepUntil([&] { return Lua<int>("return #events") >= count; });
    }
    std::vector<int> Codes() { return Lua<std::vector<int>>("return Codes()"); }

    Ref<NetworkManager> manager =
        SceneObject::Create("GameManager")->AddComponent<NetworkManager>();
};

// A frame is a 16-bit little-endian length, a 16-bit code and a body, where the length counts code
// and body but not itself. 04 00 05 00 41 42 has length 4, code 5 and the body "AB". Codes 101 and
// 102 sent by the server arrive like others, although the manager uses them for its own events.
TEST_F(NetworkManagerTest, FramesCutAtEveryByteBecomeEventsInOrder) {
    TcpServer server;
    Connect(server.Port());
    ASSERT_TRUE(StepUntilEvents(1));
    EXPECT_EQ(Codes(), std::vector<int>{Protocal::Connect});
    // The explicit sizes are needed because the frames contain zero bytes, at which a plain C
    // string would end.
    const std::string frames = std::string("\x04\x00\x05\x00\x41\x42", 6) +
                               std::string("\x03\x00\x65\x00\x07", 5) +
                               std::string("\x02\x00\x66\x00", 4);
    server.Send(frames, 1);
    // The longest frame that the length can express: 2 bytes of code and 65533 of body make 65535,
    // or FF FF. The small frames behind it show that the reader finds the next boundary again.
    std::string large = std::string("\xff\xff\x09\x00", 4) + std::string(65533, 'x');
    server.Send(large + frames, 8191);
    ASSERT_TRUE(StepUntilEvents(8));
    EXPECT_EQ(Codes(), (std::vector<int>{101, 5, 101, 102, 9, 5, 101, 102}));
    // Lua counts from 1 and events[1] is the connect event, so events[2] is the first frame. The
    // code has been read already, and ReadByte starts at the body.
    EXPECT_EQ(Lua<std::string>(R"(
        local buffer = events[2].buffer
        return buffer:ReadByte() .. "," .. buffer:ReadByte())"),
              "65,66");
    EXPECT_EQ(Lua<int>("return events[3].buffer:ReadByte()"), 7);
    EXPECT_EQ(Lua<int>("return #events[5].bytes"), 65535);
}

TEST_F(NetworkManagerTest, SendsWholeFramesInOrder) {
    TcpServer server;
    Connect(server.Port());
    ASSERT_TRUE(StepUntilEvents(1));
    // SendMessage closes the buffer it is given, so a second use must raise an error and each
    // message needs a buffer of its own.
    Lua(R"(
        local buffer = Corvane.ByteBuffer.New()
        buffer:WriteShort(1)
        manager:SendMessage(buffer)
        assert(not pcall(buffer.WriteByte, buffer, 1), "the buffer is closed")
        for i = 1, 100 do
            local each = Corvane.ByteBuffer.New()
            each:WriteShort(i)
            each:WriteString(string.rep("长", 2000))
            manager:SendMessage(each)
        end)");
    // Length, short, string length and text: the character takes 3 bytes in UTF-8, so 2000 of them
    // make 6000 and a whole frame 6006.
    const std::size_t each = 2 + 2 + 2 + 6000;
    ASSERT_TRUE(server.WaitFor(4 + 100 * each));
    const std::string received = server.Received();
    EXPECT_EQ(received.substr(0, 4), std::string("\x02\x00\x01\x00", 4));
    for (int index = 1; index <= 100; ++index) {
        const std::size_t at = 4 + std::size_t(index - 1) * each;
        // The length leaves itself out: 6006 - 2 = 6004, sent as 74 17. The low byte of the number
        // is enough below, as it goes no higher than 100.
        ASSERT_EQ(std::uint8_t(received[at]) | std::uint8_t(received[at + 1]) << 8, each - 2);
        ASSERT_EQ(std::uint8_t(received[at + 2]), index);
    }
    // WriteBytes puts a 4-byte length before the data, so the message has 65532 + 4 = 65536 bytes,
    // one more than a 16-bit length can hold.
    EXPECT_THAT(LuaFailure(R"(
        local buffer = Corvane.ByteBuffer.New()
        buffer:WriteBytes(string.rep("x", 65532))
        manager:SendMessage(buffer))"),
                testing::HasSubstr("65535"));
}

TEST_F(NetworkManagerTest, ConnectionEventsCarryTheirCode) {
    // A server that has gone leaves a port on which nobody listens, so that the connection is
    // refused.
    int closedPort = 0;
    {
        TcpServer gone;
        closedPort = gone.Port();
    }
    Connect(closedPort);
    ASSERT_TRUE(StepUntilEvents(1));
    EXPECT_EQ(Codes(), std::vector<int>{Protocal::Exception});
    // The manager's own events carry their code as the whole content: 102 is 66 00.
    EXPECT_EQ(Lua<std::string>("return events[1].bytes"), std::string("\x66\x00", 2));
    EXPECT_EQ(TakeErrors("Connection was closed by the server:>"), 1);

    TcpServer server;
    Connect(server.Port());
    ASSERT_TRUE(StepUntilEvents(2));
    server.Send(std::string("\x03\x00\x05\x00", 4));  // half a frame, then the end
    server.Drop();
    ASSERT_TRUE(StepUntilEvents(3));
    // More frames, in which a second event for the same end, or one for the half frame, would show
    // up. The leading 102 is still that of the refused connection.
    Step(5);
    EXPECT_EQ(Codes(), (std::vector<int>{102, 101, 103}));
    EXPECT_EQ(Lua<std::string>("return events[3].bytes"), std::string("\x67\x00", 2));
    EXPECT_EQ(TakeErrors("bytesRead < 1 Distype:>Disconnect"), 1);

    Lua("manager:SendMessage(Corvane.ByteBuffer.New())");
    EXPECT_EQ(TakeErrors("client.connected----->>false"), 1);

    // A name without an address is logged, and is no event and no close.
    AppConst::SocketAddress = "no-such-host.invalid";
    Lua("manager:SendConnect()");
    ASSERT_TRUE(StepUntil([&] { return TakeErrors("host invalid") == 1; }));
    Step(5);
    EXPECT_EQ(Codes().size(), 3u);
    EXPECT_EQ(TakeErrors("Connection was closed"), 0);
}

TEST_F(NetworkManagerTest, AWriteThatStallsForASecondBreaksTheConnection) {
    // A server that accepts and never reads.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Port 0 lets the system choose a free port, which getsockname then reads back.
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
    listen(listener, 1);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    // The kernel completes the connection from the listen queue, so the client sees it open
    // without a call of accept.
    Connect(ntohs(address.sin_port));
    ASSERT_TRUE(StepUntilEvents(1));
    // 1200 frames of 2 + 2 + 65000 bytes are about 78 MB, far more than the socket buffers usually
    // take, so a write has to stall.
    Lua(R"(
        local text = string.rep("x", 65000)
        for _ = 1, 1200 do
            local buffer = Corvane.ByteBuffer.New()
            buffer:WriteString(text)
            manager:SendMessage(buffer)
        end)");
    ASSERT_TRUE(StepUntilEvents(2));
    EXPECT_EQ(Codes(), (std::vector<int>{Protocal::Connect, Protocal::Exception}));
    EXPECT_EQ(TakeErrors("OnWrite--->>>a write stalled"), 1);
    EXPECT_EQ(TakeErrors("Connection was closed by the server:>a write stalled"), 1);
    // On a slow machine the write stalls while Lua is still sending: those sends find no
    // connection, and say so.
    TakeErrors("client.connected----->>false");
    close(listener);
}

TEST_F(NetworkManagerTest, EventsThatLuaAddsAreDispatchedTooAndAnErrorEndsTheFrame) {
    // The event is recorded before the error is raised, which is why code 2 appears among the
    // codes although its handler failed.
    Lua(R"(
        local OnSocketBefore = OnSocket
        function OnSocket(code, buffer)
            OnSocketBefore(code, buffer)
            if code == 2 then error("refused") end
        end
        for code = 1, 3 do
            Corvane.NetworkManager.AddEvent(code, Corvane.ByteBuffer.New())
        end)");
    // The error at 2 ends the dispatch of this frame. Event 3 stays queued and comes with the next
    // step; it is neither lost nor delivered twice.
    Step();
    EXPECT_EQ(Codes(), (std::vector<int>{1, 2}));
    EXPECT_EQ(TakeErrors("refused"), 1);
    Step();
    EXPECT_EQ(Codes(), (std::vector<int>{1, 2, 3}));
}

TEST_F(NetworkManagerTest, ByteBufferEncodings) {
    // Integers and lengths are little-endian, floats and doubles big-endian: the int 1 is
    // 01000000, the float 1.0 is 3F800000. WriteString has a 16-bit length, WriteBytes and
    // WriteBuffer a 32-bit one. The extra parentheses around gsub drop its second result, the
    // count.
    EXPECT_TRUE(Lua<bool>(R"(
        local function hex(buffer)
            return (buffer:ToBytes():ToString():gsub(".", function(c)
                return string.format("%02X", c:byte())
            end))
        end
        local cases = {
            {"WriteFloat", 1.0, "3F800000"}, {"WriteInt", 1, "01000000"},
            {"WriteString", "ab", "02006162"}, {"WriteShort", 65535, "FFFF"},
            {"WriteDouble", -2, "C000000000000000"}, {"WriteByte", 200, "C8"},
            {"WriteLong", -1, "FFFFFFFFFFFFFFFF"}, {"WriteBytes", "xy", "020000007879"},
            {"WriteBuffer", "z", "010000007A"},
        }
        for _, case in ipairs(cases) do
            local buffer = Corvane.ByteBuffer.New()
            buffer[case[1]](buffer, case[2])
            assert(hex(buffer) == case[3], case[1] .. " wrote " .. hex(buffer))
        end
        return true)"));
    // Values that a wrong type on the way would change: 40000 would turn negative as a signed
    // short, 1e300 does not fit a float, and INT64_MAX - 6 would be rounded if it passed through a
    // double.
    EXPECT_TRUE(Lua<bool>(R"(
        local writer = Corvane.ByteBuffer.New()
        writer:WriteShort(40000); writer:WriteInt(-5); writer:WriteFloat(0.25)
        writer:WriteDouble(1e300); writer:WriteString("中文"); writer:WriteBytes("\0\1")
        writer:WriteLong(...)
        local reader = Corvane.ByteBuffer.New(writer:ToBytes())
        assert(reader:ReadShort() == 40000 and reader:ReadInt() == -5)
        assert(reader:ReadFloat() == 0.25 and reader:ReadDouble() == 1e300)
        assert(reader:ReadString() == "中文" and reader:ReadBytes():ToString() == "\0\1")
        return reader:ReadLong() == ...)",
                          std::int64_t(INT64_MAX - 6)));
}

TEST_F(NetworkManagerTest, ByteBufferMisuseRaisesErrors) {
    // Reads past the end, lengths beyond the data, a text one byte too long for a 16-bit length,
    // and use after Close. The doubled backslashes leave the escapes for Lua to decode.
    for (const char* misuse : {
             "Corvane.ByteBuffer.New('\\1'):ReadShort()",
             "Corvane.ByteBuffer.New('\\255\\255\\255\\255'):ReadBytes()",
             "Corvane.ByteBuffer.New('\\9\\0\\0\\0ab'):ReadBuffer()",
             "Corvane.ByteBuffer.New('\\5\\0ab'):ReadString()",
             "Corvane.ByteBuffer.New():WriteString(string.rep('x', 65536))",
             "local b = Corvane.ByteBuffer.New(); b:Close(); b:WriteInt(1)",
             "local b = Corvane.ByteBuffer.New('ab'); b:Close(); b:ReadByte()",
             "local b = Corvane.ByteBuffer.New(); b:Close(); b:ToBytes()",
         }) {
        SCOPED_TRACE(misuse);
        LuaFailure(misuse);
    }
    // A read that fails takes nothing: the length 5 promises more than the two bytes there are,
    // and afterwards the same length can still be read as a short.
    EXPECT_TRUE(Lua<bool>(R"(
        local reader = Corvane.ByteBuffer.New('\5\0ab')
        assert(not pcall(reader.ReadString, reader))
        return reader:ReadShort() == 5)"));
}

TEST_F(NetworkManagerTest, AnIdleConnectionCostsAFrameNothingAndEndsWithTheManager) {
    TcpServer server;
    Connect(server.Port());
    ASSERT_TRUE(StepUntilEvents(1));
    manager->Owner().Destroy();
    // The destruction gets a frame to take effect before the log is looked at.
    Step();
    EXPECT_EQ(Logged("~NetworkManager was destroy"), 1);
    ASSERT_TRUE(StepUntil([&] { return server.Received().empty() && server.Accepted() == 1; }));
}

}  // namespace
