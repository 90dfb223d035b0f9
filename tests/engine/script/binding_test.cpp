/*
 * Checks how declared C++ types look from Lua and what crosses between the two. DeclareGadgets
 * describes the sample types to the binding, and the fixture then makes one Gadget that both sides
 * hold, as g in Lua and gadget in C++, so a test can change it on one side and look from the
 * other. Scripts that must fail go through LuaFailure, whose text is matched against the expected
 * message.
 */
#include "engine/base/json.h"
#include "engine/base/ordered_map.h"
#include "engine/script/declare.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using testing::AllOf;
using Testing::FailureOf;
using testing::HasSubstr;

enum class Mood { Calm, Cross = 4 };

struct Note {
    std::string text;
    // This default stands when a Lua table gives no stars, as {text = "fine"} does.
    int stars = 3;
};

struct Gadget : Object {
    static inline OrderedMap<std::string, int> scores;
    static inline LuaFunction hook;

    float size = 1;
    Mood mood = Mood::Calm;
    Vector3 place;
    std::int64_t id = 0;
    std::string label;
    Ref<Gadget> partner;
    std::vector<Note> notes;
    Callback<int(int)> filter;
    Event<int> changed;

    int Twice(int value) const { return 2 * value; }
};

struct Gizmo final : Gadget {};

void DeclareGadgets(Declarations& types) {
    types.Enum<Mood>("Toys.Gadget.Mood", {{"Calm", Mood::Calm}, {"Cross", Mood::Cross}});
    types.Record<Note>("Toys.Note").Field<&Note::text>("text").Field<&Note::stars>("stars");
    // Names Gadget as its base before Gadget is declared below, so a base need not be declared
    // first.
    types.Class<Gizmo, Gadget>("Gizmo").Constructor();
    // Form is chosen by its argument: 2 goes to int, 2.5 to float, and 2^40, too large for an int,
    // to float as well. The optional<bool> lets a lone gadget match the last form. Relay sends its
    // arguments through a host call, and Fail throws a C++ exception for the script to receive.
    types.Class<Gadget>("Toys.Gadget")
        .Constructor()
        .Constant("MAKER", "us")
        .StaticField<&Gadget::scores>("SCORES")
        .StaticField<&Gadget::hook>("HOOK")
        .Field<&Gadget::size>("size")
        .Field<&Gadget::mood>("mood")
        .Field<&Gadget::place>("place")
        .Field<&Gadget::id>("id")
        .Field<&Gadget::label>("label")
        .Field<&Gadget::partner>("partner")
        .Field<&Gadget::notes>("notes")
        .Field<&Gadget::filter>("filter")
        .Field<&Gadget::changed>("changed")
        .Method<&Gadget::Twice>("Twice")
        .Static("Form", [](int) { return "int"; })
        .Static("Form", [](float) { return "float"; })
        .Static("Form", [](std::string_view) { return "text"; })
        .Static("Form", [](const Bytes& bytes) { return "bytes " + bytes.data; })
        .Static("Form", [](Gadget&, std::optional<bool>) { return "gadget"; })
        .Static("Relay", [](const LuaFunction& f, Arguments rest) { return f.Apply(rest); })
        .Static("Json", [](const Value& value) { return WriteJson(value); })
        .Static("Fail", [] { throw std::out_of_range("jammed"); });
}

// Each case runs with the JIT, where the members' roads stand behind guards, and without it, where
// each road makes its own checks.
class BindingTest : public Testing::EngineTest, public testing::WithParamInterface<bool> {
protected:
    // The mode is set before the first script runs. That script leaves the globals Gadget and g
    // for the tests, and the gadget member refers to the same object as g.
    BindingTest() : EngineTest({DeclareGadgets}) {
        interpreted = GetParam();
        gadget = Lua<Ref<Gadget>>("Gadget = Toys.Gadget; g = Gadget.New(); return g");
    }

    Ref<Gadget> gadget;
};

// The parameter is stored in interpreted, so true is the run without the JIT.
INSTANTIATE_TEST_SUITE_P(, BindingTest, testing::Bool(), [](const auto& jit) {
    return jit.param ? "WithoutTheJit" : "WithTheJit";
});

TEST_P(BindingTest, FollowsTheConventions) {
    // -2^31 is the smallest int and still takes the int form. The three bytes of 'a\0b' must not
    // be cut at the zero, the two trailing nils must count among the 3 results, and rawequal shows
    // that an object comes back as the very same Lua value rather than a new wrapper.
    for (const char* claim : {
             "g:Twice(4) == 8 and Gadget.Twice(g, 4) == 8 and Gizmo.New():Twice(1) == 2",
             "Gadget.MAKER == 'us' and Gadget.Mood.Cross == 4 and g:GetType() == Gadget",
             "Gadget.Form(2^40) == 'float' and Gadget.Form(-2^31) == 'int' and Gadget.Form(1LL) == "
             "'int'",
             "Gadget.Form(2) == 'int' and Gadget.Form(2.5) == 'float' and Gadget.Form(g) == "
             "'gadget'",
             "Gadget.Form('x') == 'text' and Gadget.Form(Engine.Bytes.New('x')) == 'bytes x'",
             "#Engine.Bytes.New('a\\0b') == 3 and Engine.Bytes.New('a\\0b'):ToString() == 'a\\0b'",
             "select('#', Gadget.Relay(function(...) return ... end, 1, nil, nil)) == 3",
             "rawequal(Gadget.Relay(function(v) return v end, g), g)",
             "Gadget.Relay(function(v) return v end, _G) == _G",
             "Gadget.Relay(function(v) return v end, io.stdout) == io.stdout",
             "Engine.Vector2.New(1, 2) * 2 - Engine.Vector2.New(1, 1) == Engine.Vector2.New(1, 3)",
             "Engine.Color.New(1, 0, 0).a == 1 and not pcall(require, 'ffi')",
         }) {
        EXPECT_TRUE(Lua<bool>(std::string("return ") + claim)) << claim;
    }
}

TEST_P(BindingTest, ValuesReachTheHostAndComeBack) {
    // 9007199254740993 is 2^53 + 1, which a Lua number would round, so it crosses as a 64-bit
    // integer. The Vector2 gains z = 0 on its way into a Vector3 field.
    Lua(R"(
        g.place, g.mood, g.id = Engine.Vector2.New(1, 2), Gadget.Mood.Cross, 9007199254740993LL
        g.notes = {{text = "fine"}}
        assert(g.place == Engine.Vector3.New(1, 2, 0) and g.id == 9007199254740993LL)
        assert(g.notes[1].stars == 3))");
    EXPECT_EQ(gadget->id, 9007199254740993);
    EXPECT_EQ(gadget->mood, Mood::Cross);
    // 2^53 itself is exact in a double and comes back as a plain number.
    gadget->id = 1LL << 53;
    EXPECT_EQ(Lua<std::string>("return type(g.id)"), "number");
}

// A member's direct road takes only plain values; the rest it hands to the general road.
TEST_P(BindingTest, EveryValueThatAMemberTakesReachesIt) {
    // Some of these values need converting: a trailing nil counts as absent, 2.9 is cut to 2 and
    // doubled to 4, the number 12 becomes text for a string field, and a table of three numbers
    // makes a Vector3.
    for (const char* claim : {
             "g:Twice(4, nil) == 8 and Gizmo.New():Twice(3) == 6 and g:Twice(2.9) == 4",
             "(function() g.size = 2.5; return g.size == 2.5 end)()",
             "(function() g.label = 'x'; local a = g.label; g.label = 12; return a .. g.label == "
             "'x12' end)()",
             "(function() g.place = {1, 2, 3}; return g.place == Engine.Vector3.New(1, 2, 3) "
             "end)()",
             "(function() g.place = Engine.Vector3.New(4, 5, 6); return g.place.z == 6 end)()",
             "(function() g.id = 2^53 + 2; return g.id == 9007199254740994LL end)()",
             "(function() g.partner = g; local a = g.partner; g.partner = nil; return a == g and "
             "g.partner == nil end)()",
         }) {
        EXPECT_TRUE(Lua<bool>(std::string("return ") + claim)) << claim;
    }
}

TEST_P(BindingTest, MistakesNameTheClassAndMember) {
    // The view of dead.notes is taken while dead still lives, so that reading list later meets a
    // field whose object is gone.
    Lua("dead = Gadget.New(); list = dead.notes; Engine.Object.DestroyImmediate(dead)");
    // Text is refused where a number is due, even '2'. 2^31 is one more than an int holds, and
    // 1e300 fits a Lua number but not a float. A second argument that is not nil leaves Twice with
    // no matching form.
    for (const auto& [source, message] : {
             std::pair{"g:Twice('x')", "#1: number expected, got string (in Toys.Gadget.Twice)"},
             {"g:Twice('2')", "#1: number expected, got string (in Toys.Gadget.Twice)"},
             {"g.size = '2'", "number expected, got string (in Toys.Gadget.size)"},
             {"g:Twice()", "got nil (in Toys.Gadget.Twice)"},
             {"g:Twice(0/0)", "(in Toys.Gadget.Twice)"},
             {"g:Twice(2^31)", "got 2147483648 (in Toys.Gadget.Twice)"},
             {"g:Twice(1, 2)", "no form takes (number, number)"},
             {"g.Twice(1)", "bad self: Toys.Gadget expected, got number"},
             {"g.Twice(io.stdout, 1)", "got userdata (in Toys.Gadget.Twice)"},
             {"local p = newproxy(); debug.setmetatable(p, debug.getmetatable(g)); return p.size",
              "got userdata (in Toys.Gadget.size)"},
             {"debug.setmetatable(g, nil)", "a host value keeps its metatable"},
             {"g.Twice(Engine.SceneObject.New(), 1)", "got Engine.SceneObject"},
             {"dead:Twice(1)", "got destroyed object (in Toys.Gadget.Twice)"},
             {"g.size = 0/0", "finite number expected"},
             {"g.place = Engine.Vector3.New(1, 1e300, 0)", "(in Toys.Gadget.place)"},
             {"g.mood = 3", "Toys.Gadget.Mood has no value 3"},
             {"g.label = {}", "string expected, got table (in Toys.Gadget.label)"},
             {"g.partner = Engine.SceneObject.New()",
              "got Engine.SceneObject (in Toys.Gadget.partner)"},
             {"g.partner = dead", "got destroyed object (in Toys.Gadget.partner)"},
             {"g.notes = {{stars = {}}}", "[1]: [stars]: number expected, got table"},
             {"return g.weight", "Toys.Gadget has no member weight"},
             {"Gadget.weight = 1", "Toys.Gadget has no member weight"},
             {"Gadget.MAKER = 'me'", "Toys.Gadget.MAKER is read-only"},
             {"Gadget.Form(true)", "no form takes (boolean) (in Toys.Gadget.Form)"},
             {"Gadget.Fail()", "jammed (in Toys.Gadget.Fail)"},
             {"return list[1]", "the viewed field is gone"},
             {"local t = {}; t.t = t; Gadget.Json(t)", "holds itself"},
             {"local function f() Gadget.Relay(f) end; f()", "stack overflow"},
         }) {
        EXPECT_THAT(LuaFailure(source), HasSubstr(message));
    }
}

// A road trusts its guard with the Lua types of its arguments. A script that goes past the guard,
// through a call hook of the debug library, gets a value of the type that the road trusts, or the
// general road's error; the object is still checked, and nothing faults.
TEST_P(BindingTest, ARoadReachedPastItsGuardReadsAnyValueAsItsOwnType) {
    if (interpreted) {
        // Without the JIT the member itself is the C function, so there is no guard to go past.
        EXPECT_EQ(Lua<std::string>("return debug.getinfo(Gadget.Twice).what"), "C");
        return;
    }
    // The hook runs at every call and keeps the C functions; level 2 is the function just called,
    // as level 0 is getinfo and level 1 the hook. The call that ends the hook is to a C function
    // too, so it comes last in the list and the road stands just before it.
    Lua(R"(
        -- The C function that `call` calls last before it ends the hook.
        local function roadOf(call)
            local called = {}
            debug.sethook(function()
                local f = debug.getinfo(2, "fS")
                if f.what == "C" then called[#called + 1] = f.func end
            end, "c")
            call()
            debug.sethook()
            return called[#called - 1]
        end
        twice = roadOf(function() g:Twice(1) end)
        setSize = roadOf(function() g.size = 1 end))");
    // Text with digits reads as its number, so '21' gives 42, while a table or a missing argument
    // reads as 0.
    EXPECT_TRUE(Lua<bool>("return twice(g, '21') == 42 and twice(g, {}) == 0 and twice(g) == 0"));
    EXPECT_TRUE(Lua<bool>("setSize(g, {}); return g.size == 0"));
    // 2^40 is a number but no int, and the other three calls pass a wrong or destroyed object.
    for (const char* source :
         {"twice(g, 2^40)", "twice(newproxy(), 1)", "twice(io.stdout, 1)",
          "local d = Gadget.New(); Engine.Object.DestroyImmediate(d); setSize(d, 1)"}) {
        EXPECT_THAT(LuaFailure(source), HasSubstr("(in Toys.Gadget.")) << source;
    }
    EXPECT_TRUE(
        Lua<bool>("return debug.setmetatable(newproxy(), {}) and debug.setmetatable(1, nil)"));
}

// The host's metatables are its own: a box leaves the table of live boxes through its __gc, and a
// userdata that Lua later makes at a freed box's address must not be taken for one. The debug
// library shows scripts a view of each, which refuses writes, and keeps the binding's upvalues and
// locals to itself, for every kind of host value; for every other value it is Lua's own.
TEST_P(BindingTest, NoScriptChangesAHostMetatable) {
    // Six kinds of host value, indexed from 1 as in Lua. The last is the first upvalue of
    // Engine.ToTable; getupvalue returns its name first and its value second.
    Lua(R"(
        hosts = {g, Engine.Bytes.New("b"), Gadget.SCORES, Gadget, Engine.Vector3.New(1, 2, 3),
                 select(2, debug.getupvalue(Engine.ToTable, 1))})");
    EXPECT_EQ(Lua<int>("local n = 0; for _, v in ipairs(hosts) do "
                       "n = n + (type(debug.getmetatable(v)) == 'table' and 1 or 0) end; return n"),
              6);
    for (int i = 1; i <= 6; ++i) {
        for (const char* source : {"debug.getmetatable(hosts[i]).__gc = nil",
                                   "debug.getmetatable(hosts[i]).__index = nil"}) {
            EXPECT_THAT(LuaFailure(fmt::format("local i = {}; {}", i, source)),
                        HasSubstr("a table of the host is read-only"))
                << source << " on " << i;
        }
    }
    for (const auto& [source, message] : {
             std::pair{"debug.getregistry()[1] = nil", "read-only"},
             {"debug.getregistry()[next(debug.getregistry())].x = 1", ""},
             {"debug.getupvalue(debug.getmetatable(g).__index, 1)", "does not reach"},
             {"debug.getupvalue(pairs, 1)", "does not reach"},
             {"debug.upvaluejoin(function() return hosts end, 1, pairs, 1)", "does not reach"},
             {"debug.setupvalue(Gadget.Twice, 1, 1)", "does not reach"},
             {"debug.setupvalue(Engine.ToTable, 1, newproxy())", "does not reach"},
             {"debug.setfenv(print, {})", "does not reach"},
         }) {
        EXPECT_THAT(LuaFailure(source), HasSubstr(message)) << source;
    }
    // Nothing changed: boxes are still collected, so no later userdata is taken for one.
    Lua(R"(
        rawset(debug.getmetatable(g), "__gc", nil)
        for i = 1, 200 do Gadget.New(); Engine.Bytes.New("x") end
        collectgarbage(); collectgarbage()
        for i = 1, 200 do local p = newproxy(); assert(not pcall(Gadget.Twice, p, 1)) end)");
    // The rawset above changed the view and not the metatable behind it. It is followed by two
    // collections because Lua runs a userdata's __gc in one cycle and frees its memory in a later
    // one, after which a newproxy may get the address.
    EXPECT_TRUE(Lua<bool>(R"(
        local view = debug.getmetatable(g)
        return g:Twice(2) == 4 and view == debug.getmetatable(Gadget.New())
            and type(view.__index) == "function" and getmetatable(view) == false)"));
    // Every other value, as Lua's library has it.
    EXPECT_TRUE(Lua<bool>(R"(
        local mt = {__index = function() return 5 end}
        local t = setmetatable({}, mt)
        local up = 1
        local function f() return up end
        debug.setupvalue(f, 1, 2)
        local name, value = debug.getlocal(1, 1)
        debug.setmetatable(t, nil)
        return debug.getmetatable(setmetatable({}, mt)) == mt and t.x == nil and f() == 2
            and name == "mt" and value == mt and debug.getmetatable("").__index == string
            and debug.getregistry()._LOADED == package.loaded)"));
}

TEST_P(BindingTest, FieldsAreLiveViews) {
    // Keys keep the order in which they were added, so b comes before a, and assigning nil removes
    // c.
    Lua("view = Gadget.SCORES; view.b = 2; view.a = 1; view.c = 3; view.c = nil");
    EXPECT_EQ(WriteJson(ToValue(Gadget::scores)), R"({"b":2,"a":1})");
    // A view stands for the field, not for the value it once had: after SCORES is replaced, view
    // shows z, while the plain table from ToTable keeps a = 1. Clearing notes[1] closes the gap,
    // so y moves to the front.
    Lua(R"(
        local copy = Engine.ToTable(view)
        Gadget.SCORES = {z = 26}
        assert(copy.a == 1 and view.a == nil and view.z == 26 and #view == 1)
        g.notes[1] = {text = "x"}; g.notes[2] = {text = "y"}; g.notes[1] = nil)");
    ASSERT_EQ(gadget->notes.size(), 1u);
    EXPECT_EQ(gadget->notes[0].text, "y");
}

TEST_P(BindingTest, ViewsWalkWithPairsAndIpairsAsTablesDo) {
    Lua("Gadget.SCORES = {b = 2}; Gadget.SCORES.a = 1; g.notes = {{text = 'x'}, {text = 'y'}}");
    // Removing each key during the walk must not make it skip a, and it leaves the map at length
    // 0. On a list field pairs and ipairs walk alike, and plain tables still work with both.
    EXPECT_EQ(Lua<std::string>(R"(
        local walked = {}
        for key, value in pairs(Gadget.SCORES) do
            walked[#walked + 1] = key .. "=" .. value
            Gadget.SCORES[key] = nil  -- a loop may change what it walks
        end
        for i, note in ipairs(g.notes) do walked[#walked + 1] = i .. note.text end
        for i, note in pairs(g.notes) do walked[#walked + 1] = i .. note.text end
        for key in pairs({z = 1}) do walked[#walked + 1] = key end
        for i, item in ipairs({"p", "q"}) do walked[#walked + 1] = i .. item end
        return table.concat(walked, " ") .. " #" .. #g.notes .. " #" .. #Gadget.SCORES)"),
              "b=2 a=1 1x 2y 1x 2y z 1p 2q #2 #0");
}

TEST_P(BindingTest, CallbacksAndEventsCrossBothWays) {
    // The listener leaves the event during the first Emit, so the 4 is not added and sum stays 3.
    // The filter clears its own field and collects garbage in mid-call, so the running call must
    // keep the function alive until it returns 1 + 1 = 2.
    Lua(R"(
        sum = 0
        function add(n) sum = sum + n; g.changed:RemoveListener(add) end
        g.changed:AddListener(add)
        g.filter = function(n) g.filter = nil; collectgarbage(); return n + 1 end)");
    gadget->changed.Emit(3);
    gadget->changed.Emit(4);
    EXPECT_EQ(Lua<int>("return sum"), 3);
    EXPECT_EQ(gadget->filter(1), 2);
    gadget->filter = [](int n) { return -n; };
    EXPECT_EQ(Lua<int>("return g.filter(5)"), -5);
}

TEST_P(BindingTest, ErrorsKeepTheTracebackOfTheirFirstRaise) {
    // The "1 +" keeps these from being tail calls, which take no stack: deep(5000) really holds
    // its frames, and endless does overflow.
    Lua(R"(
        function innermost() error("deep") end
        function deep(n) if n == 0 then innermost() end return 1 + deep(n - 1) end
        function endless() return 1 + endless() end)");
    // The first two errors pass through a host call, the second through a coroutine as well, and
    // the trace must still show where they were raised. For deep(5000) it is shortened, with dots
    // for the frames left out.
    for (const auto& [source, trace] :
         {std::pair{"Gadget.Relay(function() innermost() end)", "innermost"},
          {"coroutine.wrap(function() Gadget.Relay(function() innermost() end) end)()", "test:1"},
          {"deep(5000)", "in function 'deep'\n\t..."}}) {
        try {
            Lua(source);
            ADD_FAILURE() << source;
        } catch (const LuaError& error) {
            EXPECT_THAT(error.Traceback(), AllOf(HasSubstr("stack traceback"), HasSubstr(trace)));
        }
    }
    // When the stack overflows, LuaJIT may have no room left to run any handler, so only the
    // message is sure to come through.
    EXPECT_THAT(FailureOf([&] { Lua("endless()"); }), HasSubstr("stack overflow"));
}

TEST_P(BindingTest, AFunctionGoesWithItsReleaseOrItsLastCopy) {
    const std::size_t before = State().HandleCount();
    Lua("function f() return 7 end; Gadget.HOOK = f");
    const LuaFunction copy = Gadget::hook;
    LuaFunction second = Lua<LuaFunction>("return f");
    // Release ends the handle for its copies too, so copy fails from here on. second was fetched
    // from Lua separately and has a handle of its own.
    Gadget::hook.Release();
    EXPECT_THAT(FailureOf([&] { copy.Call(); }), HasSubstr("released"));
    EXPECT_EQ(second.Call<int>(), 7);
    // Dropping the last copy gives the handle back without a Release. The variable copy still
    // exists, but its released handle no longer counts.
    second = nullptr;
    EXPECT_EQ(State().HandleCount(), before);
}

TEST_P(BindingTest, LuaKeepsAnObjectAliveOnlyWhileItHoldsIt) {
    // The Ref returned here is gone at the end of the statement, so the global held is what keeps
    // the gadget alive.
    const WeakRef<Gadget> watcher = Lua<Ref<Gadget>>("held = Gadget.New(); return held");
    // The first pass shows that a collection spares a held object; its last line clears held, and
    // the second pass finds the object gone.
    for (const bool held : {true, false}) {
        State().CollectGarbage();
        Step();
        EXPECT_EQ(bool(watcher), held);
        Lua("held = nil");
    }
}

TEST_P(BindingTest, ClosingFromLuaWaitsUntilLuaHasReturned) {
    const auto kept = Lua<LuaFunction>("return print");
    const Callback<void()> close = [this] { State().Close(); };
    // The script calls the host callback that closes the state and then still uses g, giving 2 *
    // 21 = 42. Once it has returned, kept is empty and new scripts are refused.
    EXPECT_EQ(Lua<int>("(...)(); return g:Twice(21)", close), 42);
    EXPECT_FALSE(kept);
    EXPECT_THAT(LuaFailure("return 1"), HasSubstr("closed"));
    Step();
}

}  // namespace
