/*
 * Runs the packed game in the real player process against local servers and checks its log. The
 * test fills the servers' ports into Main.lua, packs the project, serves the patch folder, starts
 * the player and echoes the TCP traffic until it exits. The order matters: ports must be known
 * before packing, and the patch folder is there only after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "support/child_process.h"
#include "support/kcp_server.h"
#include "support/tcp_server.h"
#include "support/temp_folder.h"

namespace {

using namespace std::chrono_literals;
using Testing::TcpServer;

std::string ReadFile(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Replaces the first occurrence only. A missing placeholder makes find return npos, for which
// std::string::replace throws std::out_of_range, so a renamed one fails the test.
void Replace(std::string& text, const std::string& what, int by) {
    text.replace(text.find(what), what.size(), std::to_string(by));
}

/// Sends back whatever the client sent since the last call.
void Echo(TcpServer& server, std::size_t& echoed) {
    const std::string received = server.Received();
    // Received holds everything since the start, and echoed counts what went back: after "abc" and
    // then "abcde", only "de" is sent.
    if (received.size() <= echoed) return;
    server.Send(received.substr(echoed));
    echoed = received.size();
}

TEST(PlayerTest, LuaExchangesChineseTextWithEveryKindOfServer) {
    TcpServer text, binary;
    Testing::KcpServer kcp;
    Testing::ChildProcess web(
        {"/usr/bin/python3", TEST_FOLDER "/../../engine/transport/ws_server.py", "60"});
    const int webPort = std::stoi(web.ReadLine());

    const Testing::TempFolder temp;
    std::string main = ReadFile(TEST_FOLDER "/Main.lua");
    Replace(main, "TCP_PORT", text.Port());
    Replace(main, "WS_PORT", webPort);
    Replace(main, "KCP_PORT", kcp.port);
    Replace(main, "BINARY_PORT", binary.Port());
    temp.Write("project/app.json", R"({"version": "1.0.0"})");
    temp.Write("project/lua/Main.lua", main);
    temp.Write("project/lua/Logic/Game.lua", "Game = Game or {} function Game.OnInitOK() end");
    const std::string pack = std::string(PACKER) + " " + (temp / "project") + " " + (temp / "out");
    ASSERT_EQ(std::system(pack.c_str()), 0);
    Testing::ChildProcess service({"/usr/bin/python3",
                                   TEST_FOLDER "/../../../scripts/patch_service.py",
                                   temp / "out/patch/Android", "60"});
    const std::string webUrl = "http://127.0.0.1:" + service.ReadLine();

    const std::string log = temp / "player.log";
    // exec replaces the shell, so Running and Wait see the player itself; the shell is there only
    // to send stderr to the log.
    Testing::ChildProcess player({"/bin/sh", "-c",
                                  std::string("exec ") + PLAYER + " --package " +
                                      (temp / "out/game.zip") + " --data " + (temp / "data") +
                                      " --meta WEB_URL=" + webUrl + " --frames 1800 2>" + log});
    std::size_t textEchoed = 0, binaryEchoed = 0;
    while (player.Running()) {
        Echo(text, textEchoed);
        Echo(binary, binaryEchoed);
        std::this_thread::sleep_for(2ms);
    }
    // Read after the player has ended, so the log is complete.
    const std::string output = ReadFile(log);
    EXPECT_EQ(player.Wait(), 0) << output;
    for (const char* line :
         {"heard tcp: 你好，TCP", "heard ws: 你好，WebSocket", "heard ws: 压缩的你好",
          "heard kcp: 你好，KCP", "heard binary: 二进制的你好"}) {
        EXPECT_THAT(output, testing::HasSubstr(line));
    }
    EXPECT_THAT(output, testing::Not(testing::HasSubstr("[error]")));
}

}  // namespace
