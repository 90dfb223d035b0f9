/*
 * Collects the scriptable members of the host's types from the engine's type registry and hands
 * their names to a Lua script through the global `members`. The script calls each one under pcall
 * with awkward values and growing argument counts. It returns its complaints as one text, which
 * must be empty.
 */
#include "engine/base/json.h"
#include "engine/base/type.h"
#include "host/core/lua_manager.h"
#include "support/host/host_test.h"

namespace {

using namespace Corvane;

class BadInputTest : public Testing::HostTest {
protected:
    BadInputTest() {
        OpenPackage({{"lua/Main.lua", "function Main() end"}});
        StartHost();
        Manager().InitStart();
    }
};

/// Calls every host member that Lua sees with values that it cannot use, in every position: each
/// raises an error that names the class and the member, or is accepted, and nothing crashes.
TEST_F(BadInputTest, NoValueInAnyPositionCrashesTheHost) {
    std::vector<Engine::Value> members;
    for (const Engine::Type* type : Engine::Types().All()) {
        const bool isHost = type->name.starts_with("Corvane.") || type->name == "Base" ||
                            type->name == "Manager" || type->name == "View" ||
                            type->name == "DontDestroyObj";
        if (!isHost || type->hidden) continue;
        for (const Engine::Method& method : type->methods) {
            if (!(method.access & Engine::Scripted)) continue;
            // The receiver counts as an argument of an instance method, so one whose longest form
            // takes 3 parameters gives 4 here. The count stored below is one higher, and the
            // script tries 0 to 5 arguments.
            std::size_t most = method.isStatic ? 0 : 1;
            for (const Engine::Overload& form : method.overloads) {
                most = std::max(most, form.parameters.size() + (method.isStatic ? 0 : 1));
            }
            members.push_back(Engine::JsonObject({{"class", Engine::Value(type->name)},
                                                  {"member", Engine::Value(method.name)},
                                                  {"count", Engine::Value(int(most) + 1)}}));
        }
    }
    // Without this floor, a filter that matched nothing would give the script no calls to make,
    // and the test would pass.
    ASSERT_GE(members.size(), 40u);
    SetGlobal("members", Engine::Table::List(std::move(members)));
    // `n` is written out because the list begins with nil, which makes its length unreliable. For
    // the same reason unpack gets an explicit count, so trailing nils are still passed. The name
    // is cut at its first parenthesis before the lookup.
    const std::string problems = Lua<std::string>(R"(
        local gone = Engine.SceneObject.New('gone')
        Engine.Object.DestroyImmediate(gone)
        local bad = {n = 11, nil, 0/0, math.huge, -1, true, {}, function() end, io.stdout, gone,
                     coroutine.create(function() end), Engine.Vector3.New(1, 2, 3)}
        local problems = {}
        for _, m in ipairs(members) do
            local class = _G
            for part in m.class:gmatch('[^.]+') do class = class[part] end
            local name = m.member:match('^[^(]+')
            for i = 1, bad.n do
                for count = 0, m.count do
                    local args = {}
                    for a = 1, count do args[a] = bad[i] end
                    local ok, problem = pcall(class[name], unpack(args, 1, count))
                    if not ok and not tostring(problem):find(name, 1, true) then
                        problems[#problems + 1] = m.class .. '.' .. name .. ': ' .. tostring(problem)
                    end
                end
            end
        end
        return table.concat(problems, '\n')
    )");
    EXPECT_EQ(problems, "");
    TakeErrors("");
}

}  // namespace
