#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/script/lua_state.h"
#include "support/temp_folder.h"

namespace Engine {

class Declarations;

void PrintTo(const Vector2& vector, std::ostream* out);
void PrintTo(const Vector3& vector, std::ostream* out);
void PrintTo(const Color& color, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);

}  // namespace Engine

namespace Testing {

/// The real frame loop on a manual clock, a real Lua state, and a watch on the log: an error there
/// that the test did not take fails it. Each test needs a process of its own, as CTest gives it.
class EngineTest : public testing::Test {
protected:
    using Declare = void (*)(Engine::Declarations&);

    /// Declares the folders up to `transport`, and then `more`.
    explicit EngineTest(std::initializer_list<Declare> more = {});
    void TearDown() override;

    /// Runs frames of 1/60 s.
    static void Step(int frames = 1);
    static void Advance(double seconds);
    /// Runs frames until `done` holds, giving other threads time. False after `patience` seconds.
    [[nodiscard]] static bool StepUntil(const std::function<bool()>& done, double patience = 30);

    /// Bound on first use, with coroutines. `require` finds nothing.
    virtual Engine::LuaState& State();
    /// Whether `State` binds with the JIT off, as on a platform that has none.
    bool interpreted = false;

    /// Runs Lua, which sees `arguments` as `...`, and gives its first result.
    template <class R = Engine::Value, class... Args>
    R Lua(std::string_view source, const Args&... arguments) {
        const std::array<Engine::Value, sizeof...(Args)> values{Engine::ToValue(arguments)...};
        return State().DoString(source, "test", values).First().template As<R>();
    }
    /// The message of the error that `source` raises; the test fails if there is none.
    std::string LuaFailure(std::string_view source);

    template <class T>
    void SetGlobal(const std::string& name, const T& value) {
        Lua("local name, value = ...; _G[name] = value", name, value);
    }

    /// How many lines of the log hold `text`.
    int Logged(std::string_view text);
    /// The same for error lines, which then no longer fail the test.
    int TakeErrors(std::string_view text);

    /// Its folder "data" is the persistent data path.
    const TempFolder temp;

private:
    struct Line {
        std::string text;
        bool isError;
        bool taken = false;
    };

    std::mutex mutex;
    std::vector<Line> lines;
    Engine::Log::Tap tap;
    std::unique_ptr<Engine::LuaState> state;
};

/// The message of the exception that `action` throws; the test fails if there is none.
std::string FailureOf(const std::function<void()>& action);

}  // namespace Testing
