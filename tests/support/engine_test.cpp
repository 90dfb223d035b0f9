/*
 * Runs the engine inside a test: the constructor points it at a temporary folder and declares its
 * types, the stepping methods drive frames, and `TearDown` shuts it down and checks the log. The
 * log tap, the counting methods and `TearDown` share `lines` under one mutex. A test can therefore
 * look for expected errors with `TakeErrors`, and whatever error lines remain untaken at the end
 * fail it.
 */
#include "support/engine_test.h"

#include <thread>

#include "engine/assets/types.h"
#include "engine/base/files.h"
#include "engine/base/types.h"
#include "engine/device/platform.h"
#include "engine/device/types.h"
#include "engine/scene/application.h"
#include "engine/scene/frame.h"
#include "engine/scene/lua_driver.h"
#include "engine/scene/singleton.h"
#include "engine/scene/types.h"
#include "engine/script/declare.h"
#include "engine/transport/types.h"

namespace Engine {

void PrintTo(const Vector2& vector, std::ostream* out) {
    *out << ToValue(vector).ToString();
}
void PrintTo(const Vector3& vector, std::ostream* out) {
    *out << ToValue(vector).ToString();
}
void PrintTo(const Color& color, std::ostream* out) {
    *out << ToValue(color).ToString();
}
void PrintTo(const Rect& rect, std::ostream* out) {
    *out << ToValue(rect).ToString();
}

}  // namespace Engine

namespace Testing {

using namespace Engine;

// The tap uses `mutex` and `lines`, so it is declared after them: it starts once they exist and
// goes before they do.
EngineTest::EngineTest(std::initializer_list<Declare> more)
    : tap([this](Log::Level level, std::string_view text) {
          const std::lock_guard lock(mutex);
          lines.push_back({std::string(text), level == Log::Level::Error});
      }) {
    if (!Types().All().empty()) throw Error("run one test per process, as ctest does");
    // No test may open a window or make a sound.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    Launch::Current().persistentDataPath = temp / "data";
    Files::CreateFolder(temp / "data");

    Declarations types;
    for (const Declare declare : {DeclareBaseTypes, DeclareSceneTypes, DeclareDeviceTypes,
                                  DeclareAssetTypes, DeclareTransportTypes}) {
        declare(types);
    }
    // These run last, so they can build on the types declared above.
    for (const Declare declare : more) declare(types);
}

// The log is checked after the shutdown, so errors raised while objects and the Lua state go away
// count too. The lock is also taken only then: the tap locks the same mutex, and a line logged
// from this thread under it would deadlock.
void EngineTest::TearDown() {
    Application::Shutdown();
    state.reset();
    Object::FreeDestroyed();
    const std::lock_guard lock(mutex);
    for (const Line& line : lines) {
        if (line.isError && !line.taken) ADD_FAILURE() << "unexpected error: " << line.text;
    }
}

void EngineTest::Step(int frames) {
    while (frames-- > 0) Frame::Step(1.0 / 60);
}

// Rounds to whole frames: 0.5 s gives 30, and 0.01 s gives 0.6, so 1.
void EngineTest::Advance(double seconds) {
    Step(RoundToInt(seconds * 60));
}

// The condition is tested before the first frame, so none runs if it already holds. `patience`
// counts real time, not the frames' 1/60 s.
bool EngineTest::StepUntil(const std::function<bool()>& done, double patience) {
    for (const double end = Time::Realtime() + patience; !done(); Step()) {
        if (Time::Realtime() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

LuaState& EngineTest::State() {
    if (!state) {
        state = std::make_unique<LuaState>(
            [](const std::string& name) -> std::string { throw Error("no script {}", name); });
        // Read only when the state is made, so a test sets `interpreted` before its first use of
        // Lua.
        if (interpreted) state->DoString("jit.off()", "test");
        state->Bind();
        Ref<LuaDriver> driver;
        OpenCoroutines(*state, EnsureSingleton(driver, "Lua"));
        driver->beats = Beats::Open(*state);
    }
    return *state;
}

std::string EngineTest::LuaFailure(std::string_view source) {
    // Adds the source to the failure that `FailureOf` reports when nothing was raised.
    SCOPED_TRACE(std::string(source));
    return FailureOf([&] { Lua(source); });
}

int EngineTest::Logged(std::string_view text) {
    const std::lock_guard lock(mutex);
    int count = 0;
    // Counts lines, not occurrences: a line that holds the text twice adds 1.
    for (const Line& line : lines) count += line.text.find(text) != std::string::npos;
    return count;
}

int EngineTest::TakeErrors(std::string_view text) {
    const std::lock_guard lock(mutex);
    int count = 0;
    for (Line& line : lines) {
        // A line is taken once. With the errors "no file a" and "no file b", taking "no file a"
        // gives 1, and taking "no file" after it gives 1 more, not 2.
        if (!line.isError || line.taken || line.text.find(text) == std::string::npos) continue;
        line.taken = true;
        ++count;
    }
    return count;
}

std::string FailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    // Doesn't stop the test: the caller goes on with an empty message.
    ADD_FAILURE() << "no error was raised";
    return "";
}

}  // namespace Testing
