#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "engine/script/lua_state.h"

namespace Engine {
class Declarations;
}

/// Speed and memory goals. Each is a static object; the program measures them all and prints one
/// table row for each.
namespace Bench {

using Run = std::function<void(benchmark::State&)>;

/// An iteration of `measured` should take at most `limit` times as long as one of `floor`. Each is
/// run several times, so it must clean up after itself.
struct Ratio {
    Ratio(std::string what, Run measured, std::string floorName, Run floor, double limit);
};

/// What `measure` counts (allocations, draw calls, textures) should be at most `limit`.
struct Count {
    Count(std::string what, std::function<double()> measure, double limit);
};

/// A floor: `count` bare `lua_pcall`s of an empty function with one argument.
Run BarePcalls(int count);

/// How often this thread calls `operator new` during `action`.
double Allocations(const std::function<void()>& action);

/// Declares the folders up to `assets` and then `more`, the first time it is called.
void Declare(std::initializer_list<void (*)(Engine::Declarations&)> more = {});

/// A bound state, for benchmarks that do not start the host.
Engine::LuaState& Lua();

}  // namespace Bench
