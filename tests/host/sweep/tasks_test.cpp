// Every member that hands a task to Lua, called as a script calls it: the task has started, and
// its work is done in the frames that follow, though the script never starts, watches or awaits
// it.
#include <gmock/gmock.h>

#include "engine/base/table.h"
#include "engine/scene/script_task.h"
#include "host/novel/novel_test.h"
#include "reach.h"

namespace {

using namespace Engine;

class TaskSweepTest : public Testing::NovelTest {};

TEST_F(TaskSweepTest, EveryTaskThatLuaIsHandedRunsWithoutBeingStarted) {
    const Results sweep = State().DoString(Files::Read(TEST_FOLDER "/tasks.lua"), "@tasks.lua",
                                           Testing::Reach(State()));
    const Table functions = sweep.First().As<Table>();
    const auto call = functions.Get(Value(1)).As<Function>();
    const auto seen = functions.Get(Value(2)).As<Function>();
    int tasks = 0, seenDone = 0;
    for (const Type* type : Types().All()) {
        if (!Testing::Swept(*type)) continue;
        const Value info = State().DoString(Testing::Described(*type), "declared").First();
        const std::vector<Table::Entry> handed = call.Call<Table>(info).Entries();
        if (handed.empty()) continue;
        Step(120);
        for (const auto& [name, task] : handed) {
            ++tasks;
            const Object* object = task.LiveObject();
            ASSERT_TRUE(object && object->GetType().name == "Engine.Task")
                << name.ToString() << ": " << task.ToString();
            EXPECT_TRUE(static_cast<const ScriptTask*>(object)->IsDone()) << name.ToString();
            const Value work = seen.Call<Value>(name);
            if (work.IsNil()) continue;
            ++seenDone;
            EXPECT_TRUE(work.As<bool>()) << name.ToString() << " did its work";
        }
    }
    EXPECT_GE(tasks, 4);
    EXPECT_EQ(seenDone, 2);
    TakeErrors("");  // of the components made bare, which miss what they draw with
}

}  // namespace
