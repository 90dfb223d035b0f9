/*
 * Presses one screen position on two platforms and checks that only the editor has a button there,
 * whose message reaches Game.OnNativeMsg in Lua.
 */
#include "engine/device/platform.h"
#include "engine/toolkit/ui_input.h"
#include "host/content/provider_service.h"
#include "support/host/host_test.h"

namespace {

using DevButtonTest = Testing::HostTest;

TEST_F(DevButtonTest, InTheEditorAButtonSendsTheNativeLayersCloseAll) {
    OpenPackage({{"lua/Main.lua", "function Main() end"}});
    StartHost();
    // Both rounds of the loop append to this one list, so a message from each platform would make
    // the count 2.
    Lua("heard = {} Game = {OnNativeMsg = function(text) heard[#heard + 1] = text end}");
    Corvane::ProviderService::Instance();
    auto& input = Engine::UiInput::Manual();
    for (const auto platform : {Engine::Platform::Android, Engine::Platform::Editor}) {
        // Set before the step, so that a frame has run on the new platform when the press arrives.
        Engine::Launch::Current().platform = platform;
        Step();
        input.Press({50, 30});
        Step();
        input.Release();
        Step(2);
    }
    EXPECT_EQ(Lua<int>("return #heard"), 1) << "only the editor shows the button";
    EXPECT_EQ(Lua<std::string>("return heard[1]"), R"({"cmd":"UICloseAll"})");
}

}  // namespace
