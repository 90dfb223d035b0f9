/*
 * Sends work items from Lua to ThreadManager's worker and checks what comes back on the main
 * thread. AddEvent queues a ThreadEvent with a callback; the worker handles it by its Key, and
 * results arrive during a later Step, as calls to the callback and, for a finished download, as a
 * message to registered views. The worker keeps its own pace, so the tests wait with StepUntil
 * before they look at the Lua table `notes` or the log.
 */
#include "host/core/thread_manager.h"
#include "engine/base/files.h"
#include "host/core/base.h"
#include "support/child_process.h"
#include "support/host/host_test.h"

namespace {

using namespace Corvane;

// Keeps each message as its name, a space and its body as text, in the order of arrival.
struct Listener final : View {
    std::vector<std::string> heard;
    void OnMessage(const Message& message) override {
        heard.push_back(message.Name() + " " + message.Body().ToString());
    }
};

class ThreadManagerTest : public Testing::HostTest {
protected:
    // The host must be running before the globals are set, as they live in its Lua state. `second`
    // uses tostring because joining a nil evParam to text would raise an error.
    ThreadManagerTest() {
        OpenPackage({{"lua/Main.lua", "function Main() end"}});
        StartHost();
        threads = Engine::SceneObject::Create("threads")->AddComponent<ThreadManager>();
        SetGlobal("threads", threads);
        Lua("notes = {} function second(data) notes[#notes + 1] = data.evName .. ' ' .."
            " tostring(data.evParam) end function first() notes[#notes + 1] = 'first' end");
    }

    Engine::Ref<ThreadManager> threads;
};

TEST_F(ThreadManagerTest, ReportsWorkToTheLastCallbackOnTheMainThread) {
    // No Step runs within this chunk, so `second` has replaced `first` before a result is
    // delivered, even for the item that was added with `first`. Three items give two notes, since
    // the key UpdateMessage yields none.
    Lua("local ev = ThreadEvent.New() ev.Key = 'UpdateExtract' ev.evParams = {1, 2, 3}"
        " threads:AddEvent(ev, first)"
        " local ignored = ThreadEvent.New() ignored.Key = 'UpdateMessage'"
        " threads:AddEvent(ignored, second)"
        " threads:AddEvent(ev, second)");
    ASSERT_TRUE(StepUntil([&] { return Lua<int>("return #notes") == 2; }));
    EXPECT_EQ(Lua<std::string>("return notes[1] .. '|' .. notes[2]"),
              "UpdateDownload nil|UpdateDownload nil");
    EXPECT_EQ(Logged("Thread evParams: >>3"), 2);
}

// The worker is done with an item while the main thread runs Lua; the thread sanitizer sees any
// Lua handle that the worker would release.
TEST_F(ThreadManagerTest, LuaValuesAmongTheParametersAreReleasedOnTheMainThread) {
    Lua("function note(data) notes[#notes + 1] = data.evName end"
        " for i = 1, 100 do"
        " local ev = ThreadEvent.New() ev.Key = 'UpdateExtract'"
        " ev.evParams = {function() return i end, {i}, 'text'}"
        " threads:AddEvent(ev, note) end");
    // The idle items add no note, so the count stops at 100 however many rounds the wait takes.
    ASSERT_TRUE(StepUntil([&] {
        // Each call makes a handle of its own for `note`, and releases the one it replaces.
        Lua("local idle = ThreadEvent.New() idle.Key = 'Idle' threads:AddEvent(idle, note)");
        return Lua<int>("return #notes") == 100;
    }));
    EXPECT_EQ(Logged("Thread evParams: >>3"), 100);
}

// A scene object among the parameters counts by its text as it is queued; the main thread then
// renames and destroys it while the worker handles the item, which the thread sanitizer would
// see if the worker read the object.
TEST_F(ThreadManagerTest, ParametersAreTheirTextsAsTheItemIsQueued) {
    Lua("for i = 1, 50 do"
        " local target = Engine.SceneObject.New('Target' .. i)"
        " local ev = ThreadEvent.New() ev.Key = 'UpdateDownload' ev.evParams = {target, target}"
        " threads:AddEvent(ev, first)"
        " target.name = 'Renamed' Engine.Object.DestroyImmediate(target) end");
    ASSERT_TRUE(StepUntil(
        [&] { return Logged("(Engine.SceneObject) is no http or https address") == 50; }));
    // TakeErrors removes what it counts: once the error of Target50 is taken, 49 of the 50 remain.
    EXPECT_EQ(TakeErrors("Target50 (Engine.SceneObject) is no http or https address"), 1);
    EXPECT_EQ(TakeErrors("is no http or https address"), 49);
    EXPECT_EQ(Logged("Renamed"), 0);
}

TEST_F(ThreadManagerTest, DownloadsReportTheirSpeedAndPathAndFailuresLeaveWhatWasThere) {
    Testing::ChildProcess server(
        {"/usr/bin/python3", TEST_FOLDER "/../../engine/transport/http_server.py", "60"});
    // The server's first line of output is its port, so reading it also waits for the server to
    // get that far.
    const std::string base = "http://127.0.0.1:" + server.ReadLine() + "/";
    Listener& listener = *Engine::SceneObject::Create("view")->AddComponent<Listener>();
    View::RegisterMessage(listener, {"UpdateDownload"});
    SetGlobal("fetched", temp / "fetched.bin");
    SetGlobal("failed", temp.Write("failed.bin", "earlier"));
    SetGlobal("base", base);
    Lua("local ev = ThreadEvent.New() ev.Key = 'UpdateDownload' ev.evParams = {base .. 'big/2048', "
        "fetched}"
        " threads:AddEvent(ev, second)"
        " local bad = ThreadEvent.New() bad.Key = 'UpdateDownload' bad.evParams = {base .. "
        "'missing', failed}"
        " threads:AddEvent(bad, second)");
    // The order of the two conditions matters. TakeErrors uses up the error it finds, so if it ran
    // before the listener had heard anything, the failure could be consumed in a round that goes
    // on waiting, and the wait would never succeed.
    ASSERT_TRUE(StepUntil([&] { return !listener.heard.empty() && TakeErrors("failed") == 1; }));
    EXPECT_EQ(listener.heard, std::vector<std::string>{"UpdateDownload " + (temp / "fetched.bin")});
    EXPECT_EQ(Engine::Files::Read(temp / "fetched.bin").size(), 2048u);
    EXPECT_EQ(Engine::Files::Read(temp / "failed.bin"), "earlier");
    // One note in the form "UpdateProgress 12.34 kb/s" is enough, as `notes` may also hold the
    // download's other reports.
    EXPECT_TRUE(
        Lua<bool>("for _, note in ipairs(notes) do"
                  " if note:find('^UpdateProgress %d+%.%d%d kb/s$') then return true end end"
                  " return false"));
}

}  // namespace
