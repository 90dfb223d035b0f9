// A finalizer that runs while the Lua state closes, at a normal quit or after a script closed the
// state, and calls every member that Lua sees: each call gives the one error of a closed state,
// and none crashes the host. Built with the sanitizers, a road that reads the state after it has
// gone shows here.
#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "host/core/lua_manager.h"
#include "reach.h"
#include "support/host/host_test.h"
#include "support/temp_folder.h"

namespace {

using namespace Engine;

class ClosingTest : public Testing::HostTest {
protected:
    ClosingTest() {
        OpenPackage({{"lua/Main.lua", "function Main() end"}});
        StartHost();
        Step();
        std::string infos = "return {";
        for (const Type* type : Types().All()) {
            if (Testing::Swept(*type)) infos += Testing::Described(*type).substr(7) + ",";
        }
        const Value described = State().DoString(infos + "}", "declared").First();
        const std::array<Value, 3> arguments{Testing::Reach(State())[0], described, Value(report)};
        State().DoString(Files::Read(TEST_FOLDER "/closing.lua"), "@closing.lua", arguments);
        Step();
        TakeErrors("");  // from making an instance of each type
    }

    /// The number of calls, of refusals, and what the other calls gave.
    void ExpectEveryCallRefused() {
        ASSERT_TRUE(Files::IsFile(report)) << "the finalizer ran";
        const std::string text = Files::Read(report);
        int calls = 0, refused = 0;
        std::sscanf(text.c_str(), "%d %d", &calls, &refused);
        EXPECT_GT(calls, 5000);
        EXPECT_EQ(refused, calls) << text;
    }

    Testing::TempFolder folder;
    const std::string report = folder / "report.txt";
};

TEST_F(ClosingTest, EveryMemberFromAFinalizerAtANormalQuitIsRefused) {
    Manager().Close();
    ExpectEveryCallRefused();
}

TEST_F(ClosingTest, EveryMemberFromAFinalizerAfterAScriptClosedTheStateIsRefused) {
    State().DoString(
        "Engine.SceneObject.Find('GameManager'):GetComponent(Corvane.LuaManager):Close()", "close");
    ExpectEveryCallRefused();
    Step(2);
}

}  // namespace
