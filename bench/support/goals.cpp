/*
 * Collects the goals that static `Ratio` and `Count` objects register, then measures them one
 * after another in `main` and prints each row as soon as it is known. A ratio runs two functions
 * through Google Benchmark and divides their best times; a count just calls its function. The exit
 * code depends on what `Guard` returns for each measurement, so a missed limit alone does not
 * change it.
 */
#include "support/goals.h"

#include <lua.hpp>

#include <map>

#include "engine/assets/types.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/owned.h"
#include "engine/base/types.h"
#include "engine/device/types.h"
#include "engine/scene/application.h"
#include "engine/scene/types.h"
#include "engine/script/declare.h"

namespace Bench {
namespace {

using namespace Engine;

struct Goal {
    std::string what;
    // Printed right after the value: " × " and the floor's name for a ratio, empty for a count.
    std::string unit;
    double limit;
    std::function<double()> measure;
};

using Goals = std::vector<Goal>;

/// Keeps the best time of each benchmark: whatever else the machine does only ever adds to it.
class BestTimes final : public benchmark::BenchmarkReporter {
public:
    std::map<std::string, double> seconds;

    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The reported time is the sum over all iterations, so 0.2 s for 50 of them is 0.004 s
            // each.
            const double each = run.real_accumulated_time / static_cast<double>(run.iterations);
            // `try_emplace` leaves an earlier time in place, so `best` is the old minimum, or this
            // run's own time at first.
            double& best = seconds.try_emplace(run.run_name.function_name, each).first->second;
            best = std::min(best, each);
        }
    }
};

double MeasureRatio(const Run& measured, const Run& floor) {
    // Drops the previous goal's pair, which was registered under the same two names.
    benchmark::ClearRegisteredBenchmarks();
    benchmark::RegisterBenchmark("measured", measured)->MinTime(0.1)->UseRealTime();
    benchmark::RegisterBenchmark("floor", floor)->MinTime(0.1)->UseRealTime();
    BestTimes best;
    // Each round runs both benchmarks, so a slow spell of the machine is less likely to hit only
    // one side.
    for (int round = 0; round < 5; ++round) benchmark::RunSpecifiedBenchmarks(&best);
    return best.seconds["measured"] / best.seconds["floor"];
}

}  // namespace

Ratio::Ratio(std::string what, Run measured, std::string floorName, Run floor, double limit) {
    Global<Goals>().push_back({std::move(what), " × " + floorName, limit,
                               [measured, floor] { return MeasureRatio(measured, floor); }});
}

Count::Count(std::string what, std::function<double()> measure, double limit) {
    Global<Goals>().push_back({std::move(what), "", limit, std::move(measure)});
}

Run BarePcalls(int count) {
    return [count](benchmark::State& state) {
        const Owned<lua_State, lua_close> lua(luaL_newstate());
        lua_State* L = lua.get();
        luaL_openlibs(L);
        luaL_loadstring(L, "return function(object) end");
        lua_call(L, 0, 1);
        const int function = luaL_ref(L, LUA_REGISTRYINDEX);
        lua_newuserdata(L, 8);
        const int object = luaL_ref(L, LUA_REGISTRYINDEX);
        for (auto _ : state) {
            for (int i = 0; i < count; ++i) {
                lua_rawgeti(L, LUA_REGISTRYINDEX, function);
                lua_rawgeti(L, LUA_REGISTRYINDEX, object);
                // Pops the function and its argument and leaves no result, so the stack does not
                // grow from call to call.
                lua_pcall(L, 1, 0, 0);
            }
        }
    };
}

void Declare(std::initializer_list<void (*)(Declarations&)> more) {
    // Once any type is declared, a call does nothing, and its `more` is ignored as well.
    if (!Types().All().empty()) return;
    Declarations types;
    for (auto* declare :
         {DeclareBaseTypes, DeclareSceneTypes, DeclareDeviceTypes, DeclareAssetTypes}) {
        declare(types);
    }
    for (auto* declare : more) declare(types);
}

LuaState& Lua() {
    // Held by a plain pointer, so no destructor runs for it at exit.
    static LuaState* const lua = [] {
        auto* state = new LuaState([](const std::string&) { return std::string(); });
        state->Bind();
        return state;
    }();
    return *lua;
}

}  // namespace Bench

int main(int count, char** arguments) {
    using namespace Engine;
    benchmark::Initialize(&count, arguments);
    // Set before any goal runs, so that SDL finds them when it starts; `true` overrides values
    // from the user's environment.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    Log::SetThreshold(Log::Level::Error);
    bool measuredAll = true;
    for (const Bench::Goal& goal : Global<Bench::Goals>()) {
        measuredAll &= Guard([&] {
            const double value = goal.measure();
            // Only the printed number is rounded: 3.004 against a limit of 3 shows as 3 but counts
            // as missed.
            fmt::print("| {} | {:g}{} | {:g} | {} |\n", goal.what, std::round(value * 100) / 100,
                       goal.unit, goal.limit, value <= goal.limit ? "met" : "**missed**");
            std::fflush(stdout);
        });
    }
    Application::Shutdown();
    return measuredAll ? 0 : 1;
}
