/*
 * Checks coroutine tasks, Lua coroutines and beats, and work posted from other threads. Sum awaits
 * After in a loop, and Follow awaits a running task and records how it ended. They write through
 * pointers to a test's locals, so those must outlive the last resumption. A test frame lasts 1/60
 * s.
 */
#include <thread>

#include "engine/base/error.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/frame.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;

using TaskTest = Testing::EngineTest;

// With seconds at 0 it does not suspend and finishes at once. A negative result asks for an error,
// thrown after the wait.
TaskOf<int> After(double seconds, int result) {
    if (seconds > 0) co_await Seconds(seconds);
    if (result < 0) throw Error("negative");
    co_return result;
}

Task Sum(int* sum, double seconds, int addend, int times) {
    while (times-- > 0) *sum += co_await After(seconds, addend);
}

Task Follow(TaskHandle other, std::string* outcome) {
    try {
        co_await other;
        *outcome = "ended";
    } catch (const std::exception& error) {
        *outcome = error.what();
    }
}

struct Counter final : Behaviour {
    Task Count(int* count) {
        while (true) {
            // The task stops itself here, runs on to the next co_await and is not resumed from
            // there. The count is at least 1 when compared, so a stopAt of 0 does not stop it.
            if (++*count == stopAt) StopAllTasks();
            co_await NextFrame();
        }
    }

    int stopAt = 0;
};

// Half a second is 30 frames, so the 29th changes nothing. At scale 2 a frame counts double and 15
// are enough.
TEST_F(TaskTest, WaitsInGameTime) {
    int sum = 0;
    StartTask(Sum(&sum, 0.5, 1, 2));
    Step(29);
    EXPECT_EQ(sum, 0);
    Step();
    EXPECT_EQ(sum, 1);
    Time::SetScale(2);
    Step(15);
    EXPECT_EQ(sum, 2);
}

// Each of the 200000 awaits finds its task finished at once. Were each one to resume its caller
// through a nested call, the stack would overflow.
TEST_F(TaskTest, TheFirstStepRunsAtOnceAndTakesNoStack) {
    int sum = 0;
    EXPECT_FALSE(StartTask(Sum(&sum, 0, 1, 200000)).IsRunning());
    EXPECT_EQ(sum, 200000);
}

TEST_F(TaskTest, AnErrorGoesToWhoeverAwaitsItOrElseToTheLog) {
    int sum = 0;
    std::string outcome;
    // Follow awaits this failing Sum, and nobody awaits the next, so the single logged error is
    // the second one's.
    StartTask(Follow(StartTask(Sum(&sum, 0.1, -1, 1)), &outcome));
    StartTask(Sum(&sum, 0.1, -1, 1));
    Advance(1);
    EXPECT_EQ(outcome, "negative");
    EXPECT_EQ(TakeErrors("negative"), 1);
}

TEST_F(TaskTest, EndsWithItsObjectOrWhenItStopsItself) {
    const Ref<Counter> stopper = SceneObject::Create()->AddComponent<Counter>();
    const Ref<Counter> doomed = SceneObject::Create()->AddComponent<Counter>();
    int stopped = 0, orphaned = 0;
    stopper->stopAt = 3;
    stopper->StartTask(stopper->Count(&stopped));
    // Started without an owner, yet tied to doomed, whose member function it is. Its first step
    // has run before Destroy, hence the count of 1.
    const TaskHandle unowned = StartTask(doomed->Count(&orphaned));
    doomed->Destroy();
    Step(10);
    EXPECT_EQ(stopped, 3);
    EXPECT_EQ(orphaned, 1) << "not resumed once its object is to be destroyed";
    EXPECT_FALSE(unowned.IsRunning());
}

// A task that the host hands to Lua has started, whether or not the script starts, watches or
// awaits it; each of those later runs it no more.
TEST_F(TaskTest, ATaskHandedToLuaHasStartedAndRunsOnce) {
    int sum = 0;
    SetGlobal("task", Convert<Task>::To(Sum(&sum, 0.1, 1, 2)));
    Advance(1);
    EXPECT_EQ(sum, 2);
    Lua(R"(
        assert(task.isDone)
        task:Start(); task:Watch(); task:Start()
        Engine.Coroutine.Start(function() Engine.Coroutine.Await(task); awaited = true end))");
    Step(2);
    EXPECT_EQ(sum, 2);
    EXPECT_TRUE(Lua<bool>("return awaited and task.isSettled and task.error == nil"));
}

TEST_F(TaskTest, LuaCoroutinesWaitForTimeFramesAndTasks) {
    int sum = 0;
    // It fails after the coroutine has begun to await it.
    SetGlobal("failing", Convert<Task>::To(Sum(&sum, 0.8, -1, 1)));
    Lua(R"(
        frames = {}
        local function mark() frames[#frames + 1] = Engine.Time.frameCount end
        Engine.Coroutine.Start(function()
            Engine.Coroutine.Step(); mark()
            Engine.Coroutine.Wait(0.5); mark()
            Engine.Coroutine.Await(failing)
        end)
        Engine.Coroutine.Stop(Engine.Coroutine.Start(function() Engine.Coroutine.Step(); mark() end))
    )");
    Advance(1);
    // Step resumes in frame 1 and Wait(0.5) comes back 30 frames later, in 31; the stopped
    // coroutine would have added another 1. The task fails at 0.8 s, and its error is logged once,
    // through the coroutine.
    EXPECT_EQ(Lua<std::string>("return table.concat(frames, ' ')"), "1 31");
    EXPECT_EQ(TakeErrors("negative\nstack traceback"), 1);
}

TEST_F(TaskTest, BeatsSurviveTheirListeners) {
    // The first listener removes itself and fails in the first beat; the counter beside it must
    // still run in that beat to reach 60. Fixed steps last 0.02 s, so one second holds 50.
    Lua(R"(
        updates, fixed = 0, 0
        local function once() UpdateBeat:Remove(once); error("only once") end
        UpdateBeat:Add(once)
        UpdateBeat:Add(function() updates = updates + 1 end)
        FixedUpdateBeat:Add(function() fixed = fixed + 1 end))");
    Advance(1);
    EXPECT_EQ(Lua<int>("return updates"), 60);
    EXPECT_EQ(Lua<int>("return fixed"), 50);
    EXPECT_EQ(TakeErrors("only once"), 1);
}

}  // namespace

TEST_F(TaskTest, WorkPostedFromOtherThreadsRunsOnTheMainThreadInOrder) {
    const std::thread::id main = std::this_thread::get_id();
    std::vector<int> seen;
    bool allOnMain = true;
    std::vector<std::thread> posters;
    for (int thread = 0; thread < 4; ++thread) {
        // thread is captured by value, as the loop goes on to change it.
        posters.emplace_back([&, thread] {
            for (int i = 0; i < 100; ++i) {
                Log::Info("poster {} item {}", thread, i);
                Frame::Post([&, value = thread * 1000 + i] {
                    // No lock guards these locals, because the closures run in the Step below,
                    // after the posters have been joined.
                    allOnMain = allOnMain && std::this_thread::get_id() == main;
                    seen.push_back(value);
                });
            }
        });
    }
    for (std::thread& poster : posters) poster.join();
    EXPECT_TRUE(seen.empty()) << "posted work waits for the next frame";
    Step();
    ASSERT_EQ(seen.size(), 400u);
    EXPECT_TRUE(allOnMain);
    // Order holds within a thread, not between threads. Values are thread * 1000 + i with i below
    // 100, so 2037 / 1000 gives back thread 2.
    for (int thread = 0; thread < 4; ++thread) {
        std::vector<int> own;
        std::copy_if(seen.begin(), seen.end(), std::back_inserter(own),
                     [&](int value) { return value / 1000 == thread; });
        EXPECT_TRUE(std::is_sorted(own.begin(), own.end())) << "thread " << thread;
    }
}
