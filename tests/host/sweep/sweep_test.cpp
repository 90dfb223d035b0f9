// Every member that Lua sees, called with hostile arguments: each call returns or raises a Lua
// error, and the frames that follow run on. Built with the sanitizers, this is where a script that
// could crash the host shows.
#include <cstdio>
#include <cstdlib>
#include <set>

#include "engine/base/files.h"
#include "engine/base/type.h"
#include "engine/scene/component.h"
#include "reach.h"
#include "support/host/host_test.h"

namespace {

using namespace Engine;

/// Members that end the process when they work.
const std::set<std::string, std::less<>> spared{
    "Engine.Application.Quit",
};

class SweepTest : public Testing::HostTest {};

TEST_F(SweepTest, EveryMemberTakesHostileArgumentsAndTheFramesRunOn) {
    OpenPackage({{"lua/Main.lua", "function Main() end"}});
    StartHost();
    Step();
    std::string spare = "return {";
    for (const std::string_view name : spared)
        spare += fmt::format("[{}] = true,", Testing::Quoted(name));
    const Value spares = State().DoString(spare + "}", "spared").First();
    const Value sweep =
        State()
            .DoString(Files::Read(TEST_FOLDER "/sweep.lua"), "@sweep.lua", Testing::Reach(State()))
            .First();
    double calls = 0;
    for (const Type* type : Types().All()) {
        if (!Testing::Swept(*type)) continue;
        if (const char* from = std::getenv("SWEEP_FROM"); from && type->name < from) continue;
        std::fprintf(stderr, "sweeping %s\n", type->name.c_str());
        const Value info = State().DoString(Testing::Described(*type), "declared").First();
        calls += sweep.As<Function>().Call<double>(info, spares);
        Step(2);
    }
    EXPECT_GT(calls, 10000);
    Step(10);
    TakeErrors("");
}

}  // namespace
