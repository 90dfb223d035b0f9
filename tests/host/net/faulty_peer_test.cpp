// Every network client of the scripts against the same misbehaving servers (faulty_peer.py), driven
// the way Lua drives each, with what Lua heard compared across them.
#include <malloc.h>

#include "host/net/network_manager.h"
#include "net_test.h"
#include "support/child_process.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// GCC announces its sanitizers by macros, Clang by `__has_feature`. The latter is used only after
// a check that it exists, as other preprocessors could not parse it. If neither applies, the
// undefined name counts as 0 in `#if`.
#define SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define SANITIZED 1
#endif
#endif
#if SANITIZED
// The sanitizers' runtime keeps the heap's count; not every compiler ships the header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using namespace Engine;
using namespace Corvane;

// `NameOf` uses these values as indexes into its list of names, so a new row must be added to both
// in the same order.
enum class Row { Flood, OpenTextClose, UnfinishedClose, Ipv6 };

// One run of the `Cell` test: a row of expectations applied to one client, with the fault that the
// peer is to show.
struct Cell {
    Row row;
    std::string client;             ///< A table of `Clients` in Lua, and the peer's framing.
    std::string mode;               ///< The peer's fault.
    const char* leftOut = nullptr;  ///< Why the row does not apply to the client.
};

const char* const noHandshake = "KCP has no open or close handshake";

// Each row names all four clients. A combination that does not apply stays in the table with its
// reason, so that it is reported as skipped and not silently absent. A client may appear twice in
// a row with different modes, as "text" does with "halfclose" and "deaf".
const Cell cells[] = {
    {Row::Flood, "text", "flood"},
    {Row::Flood, "ws", "flood"},
    {Row::Flood, "kcp", "flood"},
    {Row::Flood, "binary", "flood"},
    {Row::OpenTextClose, "text", "burst"},
    {Row::OpenTextClose, "ws", "burst"},
    {Row::OpenTextClose, "kcp", "burst", noHandshake},
    {Row::OpenTextClose, "binary", "burst"},
    {Row::UnfinishedClose, "text", "halfclose"},
    {Row::UnfinishedClose, "text", "deaf"},
    {Row::UnfinishedClose, "ws", "closeheld"},
    {Row::UnfinishedClose, "ws", "oversize"},
    {Row::UnfinishedClose, "kcp", "silent",
     "KCP has no close handshake: a silent server ends it after the dead-link time"},
    {Row::UnfinishedClose, "binary", "halfclose"},
    {Row::UnfinishedClose, "binary", "deaf"},
    {Row::Ipv6, "text", "echo"},
    {Row::Ipv6, "ws", "echo"},
    {Row::Ipv6, "kcp", "echo"},
    {Row::Ipv6, "binary", "echo"},
};

// GoogleTest needs names that are unique within a suite. The mode is added only for
// `UnfinishedClose`, where one client has several: "Flood_kcp", but "UnfinishedClose_text_deaf". A
// second mode for a client in another row would make two equal names.
std::string NameOf(const Cell& cell) {
    static const char* const rows[] = {"Flood", "OpenTextClose", "UnfinishedClose", "Ipv6"};
    std::string name = std::string(rows[int(cell.row)]) + "_" + cell.client;
    if (cell.row == Row::UnfinishedClose) name += "_" + cell.mode;
    return name;
}

void PrintTo(const Cell& cell, std::ostream* out) {
    *out << NameOf(cell);
}

/// How far the heap may grow while a client is flooded: the clients read only a little ahead of
/// what Lua takes.
constexpr std::size_t floodBound = 32 << 20;
/// How long a close that the server never finishes may go unreported, in seconds.
constexpr double closeBound = 20;

/// The bytes that the process has allocated and not freed, wherever its threads allocated them.
std::size_t HeapBytes() {
#if SANITIZED
    return __sanitizer_get_current_allocated_bytes();
#else
    // Large blocks that malloc maps separately are missing from `uordblks`; `hblkhd` counts them,
    // and a growing buffer is likely to be one.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// Hides the differences between the clients behind Lua tables, so that one test body can drive
// them all. The body calls `current.Connect` and `current.Send`; what the callbacks report ends up
// in the list `heard`, which C++ reads and compares.
class FaultyPeerTest : public Testing::NetTest, public testing::WithParamInterface<Cell> {
protected:
    // In the tables, `opens` marks the clients that report an open connection, which KCP does not.
    // Only KCP has `Pump`, because it hands over its messages when asked. `SendPlenty` exists for
    // the two clients that have a "deaf" cell.
    FaultyPeerTest() {
        Testing::LuaEvents::Register();
        // The binary client works through this component. In a flood, the first eight characters
        // of a text are its number, counted from 0, and must equal the count so far: after 0 and
        // 1, a 3 is compared with 2 and clears `inOrder`. A lost, repeated or swapped text is thus
        // noticed without keeping any of them.
        SetGlobal("network", SceneObject::Create("GameManager")->AddComponent<NetworkManager>());
        // What Lua heard, as "open", "message:TEXT", "close" or "error"; while `flood` is set,
        // texts are only counted, with the frames they came in.
        Lua(R"(
            heard = {}
            function Heard(kind, text)
                if kind == "message" and flood then
                    if tonumber(text:sub(1, 8)) ~= flood.count then flood.inOrder = false end
                    flood.count = flood.count + 1
                    local frame = Engine.Time.frameCount
                    if frame ~= flood.last then
                        flood.frames, flood.last = flood.frames + 1, frame
                    end
                else
                    heard[#heard + 1] = text and kind .. ":" .. text or kind
                end
            end
            function Ended()
                for _, each in ipairs(heard) do
                    if each == "close" or each == "error" then return true end
                end
                return false
            end

            Clients = {}
            local function TextClient(class)
                return {
                    opens = true,
                    Connect = function(host, port)
                        if client then Engine.Object.Destroy(client.sceneObject) end
                        client = class.InstanceDelegate(
                            function() Heard("open") end, function() Heard("close") end,
                            function(text) Heard("message", text) end,
                            function() Heard("error") end)
                        client:BeginConnect(host, port)
                    end,
                    Send = function(text) client:SendMsg(text) end,
                }
            end
            Clients.text = TextClient(Corvane.TcpSocketDelegate)
            -- One text that a server that reads nothing cannot take.
            Clients.text.SendPlenty = function() client:SendMsg(string.rep("x", 16 * 1024 * 1024)) end
            Clients.ws = TextClient(Corvane.WebSocketDelegate)

            Clients.kcp = {
                Connect = function(host, port)
                    if kcp then kcp:Close() end
                    kcp = KcpManager.New()
                    kcp:setOnMessageLuaDelegate(function(text) Heard("message", text) end)
                    kcp:setOnCloseLuaDelegate(function() Heard("close") end)
                    kcp:setOnErrorLuaDelegate(function() Heard("error") end)
                    kcp:BeginConnect(host, port)
                end,
                Send = function(text) kcp:SendMsg(text) end,
                Pump = function() kcp:GetMessage() end,
            }

            Network = {}
            function Network.OnSocket(code, buffer)
                if code == 101 then Heard("open")
                elseif code == 102 then Heard("error")
                elseif code == 103 then Heard("close")
                else Heard("message", buffer:ReadString()) end
            end
            Clients.binary = {
                opens = true,
                Connect = function(host, port)
                    Corvane.AppConst.SocketAddress = host
                    Corvane.AppConst.SocketPort = port
                    network:SendConnect()
                end,
                Send = function(text)
                    local buffer = Corvane.ByteBuffer.New()
                    buffer:WriteShort(1)
                    buffer:WriteString(text)
                    network:SendMessage(buffer)
                end,
                SendPlenty = function()
                    for _ = 1, 300 do Clients.binary.Send(string.rep("x", 60000)) end
                end,
            })");
        // This stores the function itself, not its name. Assigning a new `Network.OnSocket` in Lua
        // later has no effect on it until `dispatch` is set again.
        Testing::LuaEvents::dispatch = Lua<LuaFunction>("return Network.OnSocket");
        Lua("current = Clients[...]", GetParam().client);
    }

    // `dispatch` is static and outlives the fixture, so it is cleared first and holds no function
    // of a finished test's Lua.
    void TearDown() override {
        Testing::LuaEvents::dispatch = nullptr;
        // The binary client logs each end of a connection as an error.
        for (const char* line : {"Connection was closed by the server", "OnWrite--->>>"})
            TakeErrors(line);
        NetTest::TearDown();
    }

    // A skip in `SetUp` keeps the test body from running, so no peer is started. The constructor
    // has already run by then, and `TearDown` still follows.
    void SetUp() override {
        if (GetParam().leftOut) GTEST_SKIP() << GetParam().leftOut;
    }

    /// Starts the peer in the cell's mode on `host`; gives its port.
    int StartPeer(const std::string& host = "127.0.0.1") {
        // The peer prints its port as the first line. Reading it waits for the peer to get that
        // far, so that clients do not connect too early and no fixed port is needed.
        peer.emplace(std::vector<std::string>{"/usr/bin/python3", TEST_FOLDER "/faulty_peer.py",
                                              GetParam().client, GetParam().mode, host, "60"});
        return std::stoi(peer->ReadLine());
    }

    /// Steps frames, each with the client's part that Lua runs every frame, until `done`.
    bool Frames(const std::function<bool()>& done, double patience = 30) {
        return StepUntil(
            [&] {
                // The pump comes before `done`, so the condition already sees what this frame
                // delivered.
                Lua("if current.Pump then current.Pump() end");
                return done();
            },
            patience);
    }

    /// Connects and, for a client that reports it, waits until it is open.
    void Connect(const std::string& host, int port) {
        // For a client without an open report this returns at once, with the connection perhaps
        // not yet up. For the others, the first thing heard must be "open"; an error or a text
        // ahead of it fails.
        Lua("current.Connect(...)", host, port);
        if (Lua<bool>("return current.opens == true")) {
            ASSERT_TRUE(Frames([&] { return !Heard().empty(); }));
            ASSERT_EQ(Heard().front(), "open");
        }
    }

    std::vector<std::string> Heard() { return Lua<std::vector<std::string>>("return heard"); }
    bool Ended() { return Lua<bool>("return Ended()"); }

    // Empty until `StartPeer`. It is a member so that the process lives on after that helper
    // returns.
    std::optional<Testing::ChildProcess> peer;
};

TEST_P(FaultyPeerTest, Cell) {
    const Cell& cell = GetParam();
    // What must be in `heard` before any text: "open" for three of the clients, nothing for KCP.
    const std::vector<std::string> opened = Lua<bool>("return current.opens == true")
                                                ? std::vector<std::string>{"open"}
                                                : std::vector<std::string>{};
    switch (cell.row) {
        case Row::Flood: {
            // Lua counts the flood's texts rather than keeping them.
            Lua("flood = {count = 0, frames = 0, inOrder = true}");
            // Measured before the connection exists, so that the client's own buffers count as
            // growth. `peak` starts at the same value and can only rise, which keeps the unsigned
            // difference below from wrapping.
            const std::size_t before = HeapBytes();
            std::size_t peak = before;
            Connect("127.0.0.1", StartPeer());
            // A KCP server learns of its client from the client's first message.
            Lua("current.Send('hello')");
            // The heap is sampled in each frame, since a backlog may be gone again by the end.
            // Both counts are needed: 100 texts could arrive in a single frame, and only their
            // spread over 40 frames shows that the client goes on receiving while Lua takes its
            // share.
            EXPECT_TRUE(Frames([&] {
                peak = std::max(peak, HeapBytes());
                return Lua<bool>("return flood.count >= 100 and flood.frames >= 40");
            })) << Lua<int>("return flood.count")
                << " texts in " << Lua<int>("return flood.frames") << " frames";
            EXPECT_TRUE(Lua<bool>("return flood.inOrder"));
            // The texts were counted and not listed, so anything beyond the opening would be a
            // close or an error during the flood.
            EXPECT_EQ(Heard(), opened);
            EXPECT_LT(peak - before, floodBound) << "grew by " << ((peak - before) >> 20) << " MiB";
            break;
        }
        case Row::OpenTextClose: {
            // The server may send everything and close at once. The list below covers the opening
            // as well, so there is no separate wait for it.
            Lua("current.Connect('127.0.0.1', ...)", StartPeer());
            ASSERT_TRUE(Frames([&] { return Ended(); }));
            // Further frames give a second close or a late error the time to appear in the list.
            Step(30);
            EXPECT_EQ(Heard(), (std::vector<std::string>{"open", "message:first", "message:第二",
                                                         "message:third", "close"}));
            break;
        }
        case Row::UnfinishedClose: {
            Connect("127.0.0.1", StartPeer());
            // The server does not read, so the data has to exceed what the buffers in between can
            // take: 16 MiB in one text, or 300 texts of 60000 characters, 18,000,000 in all. The
            // client then has unsent data when the connection ends.
            if (cell.mode == "deaf") Lua("current.SendPlenty()");
            // A shorter patience than the usual 30 seconds: the client itself must give up on the
            // server and report the end within the bound.
            ASSERT_TRUE(Frames([&] { return Ended(); }, closeBound))
                << testing::PrintToString(Heard());
            std::vector<std::string> before = Heard();
            // Either ending is accepted here, so the list is cut at the first one and only what
            // came before is compared: "open", "message:half", "close" becomes "open",
            // "message:half". `Ended` has just been true, so there is one to find.
            before.erase(std::find_if(before.begin(), before.end(),
                                      [](const std::string& each) {
                                          return each == "close" || each == "error";
                                      }),
                         before.end());
            std::vector<std::string> expected = {"open"};
            // Texts sent ahead of the unfinished close must still reach Lua. The other modes leave
            // only the opening.
            if (cell.mode == "halfclose") expected.push_back("message:half");
            if (cell.mode == "closeheld") expected.push_back("message:bye soon");
            EXPECT_EQ(before, expected);
            break;
        }
        case Row::Ipv6: {
            const int port = StartPeer("::1");
            // The bare address and the bracketed form used in URLs must both work, against the
            // same running peer.
            for (const std::string host : {"::1", "[::1]"}) {
                SCOPED_TRACE(host);
                Lua("heard = {}");
                Connect(host, port);
                // The text contains the host, so an echo of the first round cannot pass for that
                // of the second.
                Lua("current.Send(...)", "hello " + host);
                // Waits for one entry more than the opening: the first for KCP, the second for the
                // others.
                ASSERT_TRUE(Frames([&] { return Heard().size() > opened.size(); }));
                std::vector<std::string> expected = opened;
                expected.push_back("message:hello " + host);
                EXPECT_EQ(Heard(), expected);
            }
            break;
        }
    }
}

using FailingScriptTest = FaultyPeerTest;

// Each frame's dispatch ends at the script's error, so a frame dispatches one message of the flood.
TEST_P(FailingScriptTest, AFloodToAScriptThatFailsOnEveryMessageStaysBounded) {
    // The original handler runs first, so the flood is counted before the error is raised. Codes
    // 101 to 103 pass without one, which lets the connection open normally.
    Lua(R"(
        failures = 0
        local Hear = Network.OnSocket
        function Network.OnSocket(code, buffer)
            Hear(code, buffer)
            if code < 101 or code > 103 then
                failures = failures + 1
                error("refused")
            end
        end)");
    // `dispatch` still holds the handler taken in the constructor; without this line the failing
    // one would not be called.
    Testing::LuaEvents::dispatch = Lua<LuaFunction>("return Network.OnSocket");
    Lua("flood = {count = 0, frames = 0, inOrder = true}");
    const std::size_t before = HeapBytes();
    std::size_t peak = before;
    Connect("127.0.0.1", StartPeer());
    // At one message a frame this takes some thousand frames, during which the peer can send far
    // more than Lua takes. The client has to hold it back instead of storing it.
    EXPECT_TRUE(Frames([&] {
        peak = std::max(peak, HeapBytes());
        return Lua<int>("return failures") >= 1000;
    }));
    TakeErrors("refused");
    // An error must not cost the messages behind it: the numbers still follow each other without a
    // gap.
    EXPECT_TRUE(Lua<bool>("return flood.inOrder"));
    EXPECT_LT(peak - before, floodBound) << "grew by " << ((peak - before) >> 20) << " MiB";
}

// `FailingScriptTest` is another name for the same fixture class. GoogleTest tells suites apart by
// that name, so this test runs with its own cell only and not with the whole table.
INSTANTIATE_TEST_SUITE_P(Binary, FailingScriptTest,
                         testing::Values(Cell{Row::Flood, "binary", "chatter"}),
                         [](const testing::TestParamInfo<Cell>& info) {
                             return NameOf(info.param);
                         });

INSTANTIATE_TEST_SUITE_P(Table, FaultyPeerTest, testing::ValuesIn(cells),
                         [](const testing::TestParamInfo<Cell>& info) {
                             return NameOf(info.param);
                         });

}  // namespace
