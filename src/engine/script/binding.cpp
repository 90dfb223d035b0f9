/*
 * Turns declared types into Lua classes. RunPrelude comes first: it runs two embedded Lua sources
 * and keeps what they return in the `Vm`, as registry references and functions. BindTypes then
 * builds a description table per type, hands the list to the prelude's `bindTypes` and stores the
 * resulting classes and metatables. Each member in a description is a closure whose upvalue points
 * at its declaration. It takes either a direct road or a general one, which converts through
 * `Value` and reports errors.
 */
#include "engine/script/binding.h"

#include "engine/base/log.h"
#include "engine/script/direct_road.h"
#include "engine/script/lua_stack.h"
#include "engine/script/marshal.h"

namespace Engine {
namespace {

// The included text is pasted in as the initialiser, so it must consist of string literals.
constexpr std::string_view prelude =
#include "prelude.lua.inc"
    ;
constexpr std::string_view shapes =
#include "shapes.lua.inc"
    ;

// Reads back the pointer that PushMember stored. Light userdata keeps nothing alive, so a
// declaration must stay at its address for as long as Lua can call its closure.
template <class Member>
const Member& Upvalue(lua_State* L) {
    return *static_cast<const Member*>(lua_touserdata(L, lua_upvalueindex(1)));
}

// Slot 1 holds self. Calling with a dot in place of a colon puts the first argument there, or
// nothing, and ends in this error.
Object* CheckedSelf(lua_State* L, const Type& type) {
    if (Object* object = LuaStack::ReadObject(L, 1, type)) return object;
    throw Error("bad self: {} expected, got {}", type.name, ReadValue(L, 1).KindName());
}

template <bool isStatic>
int CallGeneral(lua_State* L) {
    const Method& method = Upvalue<Method>(L);
    return Boundary(L, method.owner->name, method.name, [&] {
        Object* self = isStatic ? nullptr : CheckedSelf(L, *method.owner);
        // An instance method's arguments start at slot 2, after self; a static one has no self and
        // starts at 1.
        const Value returned = WithArguments(
            L, isStatic ? 1 : 2, [&](Arguments arguments) { return method.Call(self, arguments); });
        // A method declared without a result returns no values at all, while one that has a result
        // and yields nil returns one nil. Lua can tell these apart, for example with `select("#",
        // ...)`.
        return returned.IsNil() && !method.overloads.front().result ? 0 : PushReturned(L, returned);
    });
}

int GetGeneral(lua_State* L) {
    const Property& property = Upvalue<Property>(L);
    return Boundary(L, property.owner->name, property.name, [&] {
        PushValue(L, property.Get(property.isStatic ? nullptr : CheckedSelf(L, *property.owner)));
        return 1;
    });
}

int SetGeneral(lua_State* L) {
    const Property& property = Upvalue<Property>(L);
    return Boundary(L, property.owner->name, property.name, [&] {
        // The new value is in slot 2 for static properties too, although slot 1 then goes unread.
        property.set(property.isStatic ? nullptr : CheckedSelf(L, *property.owner),
                     ReadValue(L, 2));
        return 0;
    });
}

/// Pushes a closure over `member`: its direct road when it has one, behind a guard when the road
/// trusts its arguments to be of some type, or else `general`.
template <class Member>
void PushMember(lua_State* L, const Member& member, lua_CFunction general, Road road) {
    // Both roads get the same single upvalue, so either can serve the call. The cast is needed
    // because Lua stores a plain `void*`; Upvalue makes it const again.
    const auto push = [&](lua_CFunction call) {
        lua_pushlightuserdata(L, const_cast<Member*>(&member));
        lua_pushcclosure(L, call, 1);
    };
    if (!road) return push(general);
    const std::string_view trusts = road->trusts;
    // A road that trusts nothing needs no guard: "__" goes straight in, whereas "_n" is guarded
    // when `guarded` is set, because its second place must be a number.
    if (!LuaStack::guarded || trusts.find_first_not_of('_') == std::string_view::npos) {
        return push(road->call);
    }
    // The guard maker takes four arguments: the trusted types, whether to count, the direct
    // closure and the general one. Its one result stays on the stack, so every path through here
    // leaves exactly one function for AddMember to store.
    lua_rawgeti(L, LUA_REGISTRYINDEX, Vm::current->guard);
    lua_pushlstring(L, trusts.data(), trusts.size());
    lua_pushboolean(L, road->counts);
    push(road->call);
    push(general);
    lua_call(L, 4, 1);
}

/// Stores the closure over `member` in the table `group` of the description on top of the stack.
template <class Member>
void AddMember(lua_State* L, const char* group, const Member& member, lua_CFunction general,
               Road road) {
    // Creates the group on first use, so a type without, say, setters has no `setters` field. The
    // pop at the end brings the description back to the top for the next member.
    luaL_findtable(L, -1, group, 0);
    PushMember(L, member, general, road);
    lua_setfield(L, -2, member.name.c_str());
    lua_pop(L, 1);
}

/// Only a method with one form, of fixed length, can go straight to it.
Road RoadOf(const Method& method) {
    // Needs at least one overload, as does CallGeneral.
    const Overload& first = method.overloads.front();
    return method.overloads.size() == 1 && !first.variadic ? first.road : nullptr;
}

// Leaves one new table on the stack: the type's name, its flags, its base if it has one, the
// pointer to it and its members in groups.
void PushDescription(lua_State* L, const Type& type) {
    const auto set = [L](const char* field, const Value& value) {
        PushValue(L, value);
        lua_setfield(L, -2, field);
    };
    lua_newtable(L);
    set("name", Value(type.name));
    set("hidden", Value(type.hidden));
    set("isEnumeration", Value(type.kind == Type::Kind::Enumeration));
    if (type.base) set("base", Value(type.base->name));
    lua_pushlightuserdata(L, const_cast<Type*>(&type));
    lua_setfield(L, -2, "type");

    for (const Method& method : type.methods) {
        if (!(method.access & Scripted)) continue;
        AddMember(L, method.isStatic ? "statics" : "methods", method,
                  method.isStatic ? LuaStack::CallStatic : LuaStack::CallMethod, RoadOf(method));
    }
    for (const Property& property : type.properties) {
        const bool isStatic = property.isStatic;
        // Instance fields of a record get no accessors here, but its static properties do.
        if (!(property.access & Scripted) || (type.kind == Type::Kind::Record && !isStatic))
            continue;
        // One general getter serves both groups, since it checks `isStatic` when called; methods
        // have a separate entry for each case.
        AddMember(L, isStatic ? "staticGetters" : "getters", property, LuaStack::GetProperty,
                  property.getRoad);
        // A property that cannot be written still has its getter by now and is merely missing from
        // the setters.
        if (!property.set || (property.access & ReadOnly)) continue;
        AddMember(L, isStatic ? "staticSetters" : "setters", property, LuaStack::SetProperty,
                  property.setRoad);
    }
}

// `luaL_ref` pops the value that was fetched, so the table is on top again and calls can follow
// one another. A missing field gives `LUA_REFNIL`.
int KeepField(lua_State* L, const char* field) {
    lua_getfield(L, -1, field);
    return luaL_ref(L, LUA_REGISTRYINDEX);
}

Function FunctionField(lua_State* L, const char* field) {
    lua_getfield(L, -1, field);
    const Value function = ReadValue(L, lua_gettop(L));
    lua_pop(L, 1);
    return function.As<Function>();
}

/// Offers the prelude a C++ function, under the name that its errors carry.
template <class... Args, class F>
void Offer(lua_State* L, const char* field, const char* name, F function) {
    // The arguments are copied so that their number can be made to fit: missing ones become
    // default values and extra ones are dropped. The conversions and the call share one `try`, so
    // a bad argument is reported under `name` as well.
    PushValue(L, ToValue(Function::Wrap([name, function](Arguments given) {
                  std::vector<Value> arguments(given.begin(), given.end());
                  arguments.resize(sizeof...(Args));
                  try {
                      return Detail::CallWithValues<Args...>(std::index_sequence_for<Args...>(),
                                                             arguments, function);
                  } catch (const std::exception& error) {
                      throw Error("{} (in {})", error.what(), name);
                  }
              })));
    lua_setfield(L, -2, field);
}

/// `debug.setmetatable`, which leaves a box's metatable as it is: a box leaves `Box::live` through
/// its `__gc`, so it must keep it. It holds no upvalue that could hand a script the library's own.
int SetMetatable(lua_State* L) {
    // For anything but userdata this is null, which BoxSet::Contains answers with false, so such
    // values pass on to the ordinary path.
    const void* data = lua_touserdata(L, 1);
    if (Box::live.Contains(data) || Box::closing.Contains(data)) {
        return luaL_error(L, "a host value keeps its metatable");
    }
    luaL_argcheck(L, lua_isnoneornil(L, 2) || lua_istable(L, 2), 2, "nil or table expected");
    // Fills in nil when the second argument is missing. Otherwise `lua_setmetatable` would pop the
    // target itself as the metatable.
    lua_settop(L, 2);
    lua_setmetatable(L, 1);
    lua_pushboolean(L, 1);
    return 1;
}

void PushHostFunctions(lua_State* L, const Function& readScript) {
    lua_newtable(L);
    lua_pushcfunction(L, Box::Collect);
    lua_setfield(L, -2, "collect");
    lua_pushcfunction(L, SetMetatable);
    lua_setfield(L, -2, "setMetatable");
    // RunPrelude must have made this metatable already.
    lua_rawgeti(L, LUA_REGISTRYINDEX, Vm::current->boxMetatable);
    lua_setfield(L, -2, "boxMetatable");
    PushValue(L, ToValue(readScript));
    lua_setfield(L, -2, "read");
    Offer<std::string>(L, "log", "print", [](const std::string& text) { Log::Info(text); });
    Offer<Value>(L, "describe", "tostring", [](const Value& value) { return value.ToString(); });
    // Converting the argument to `Bytes` does the work; the body just hands it back.
    Offer<Bytes>(L, "newBytes", "Engine.Bytes.New", [](Bytes bytes) { return bytes; });
    Offer<Bytes>(L, "bytesText", "Engine.Bytes.ToString", [](Bytes bytes) { return bytes.data; });
    // Bytes count their length, and any other value must convert to a table, whose entries are
    // counted.
    Offer<Value>(L, "length", "the # operator", [](const Value& value) {
        return value.Is(Value::Kind::Bytes) ? value.Text().size() : value.As<Table>().Count();
    });
    Offer<Table, Value>(L, "viewGet", "a view",
                        [](const Table& view, const Value& key) { return view.Get(key); });
    Offer<Table, Value, Value>(
        L, "viewSet", "a view",
        [](const Table& view, const Value& key, const Value& value) { view.Set(key, value); });
    // The keys and the values of a view, in its order, as two sequences: what pairs walks.
    Offer<Table>(L, "viewEntries", "pairs", [](const Table& view) {
        // The lists are filled in step, so each key has its value at the same position. They are a
        // snapshot: changing the view during the loop does not alter the walk.
        std::vector<Value> keys, values;
        for (auto& [key, value] : view.Entries()) {
            keys.push_back(std::move(key));
            values.push_back(std::move(value));
        }
        return ToValue(Results{ToValue(Table::List(std::move(keys))),
                               ToValue(Table::List(std::move(values)))});
    });
    // A list's copy is a Lua sequence, which pairs walks in order.
    Offer<Table>(L, "toTable", "Engine.ToTable", [](const Table& view) {
        // If every entry is a list item, the copy is a list; otherwise the keys must be kept.
        // Three items plus one named entry make 3 against 4, so that becomes a map. An empty view
        // becomes a list.
        std::vector<Value> items = view.Items();
        return items.size() == view.Count() ? Table::List(std::move(items))
                                            : Table::Map(view.Entries());
    });
}

// The leading `=` in the chunk name makes Lua show the rest as it stands in messages. A failed
// load leaves its message on the stack, which `lua_error` raises.
void LoadOwn(lua_State* L, std::string_view source, const char* name) {
    if (luaL_loadbuffer(L, source.data(), source.size(), name) != 0) lua_error(L);
}

/// Whether the JIT runs, as `jit.status` tells.
bool JitRuns(lua_State* L) {
    // Looks the library up among the loaded modules, so a changed global `jit` makes no
    // difference. Only the first result of `status` is kept; the three values popped are that
    // result, `jit` and the module table.
    lua_getfield(L, LUA_REGISTRYINDEX, "_LOADED");
    lua_getfield(L, -1, "jit");
    lua_getfield(L, -1, "status");
    lua_call(L, 0, 1);
    const bool runs = lua_toboolean(L, -1);
    lua_pop(L, 3);
    return runs;
}

}  // namespace

// This and the next three give the general road names that a direct road can call when its
// arguments are not plain.
int LuaStack::CallMethod(lua_State* L) {
    return CallGeneral<false>(L);
}

int LuaStack::CallStatic(lua_State* L) {
    return CallGeneral<true>(L);
}

int LuaStack::GetProperty(lua_State* L) {
    return GetGeneral(L);
}

int LuaStack::SetProperty(lua_State* L) {
    return SetGeneral(L);
}

void RunPrelude(Vm& vm, const Function& readScript) {
    const Entry entry(vm);
    lua_State* L = entry.L;
    lua_pushcfunction(L, Vm::HandleError);
    vm.errorHandler = luaL_ref(L, LUA_REGISTRYINDEX);
    // Made first, since the functions that the prelude is offered are boxes.
    lua_newtable(L);
    lua_pushcfunction(L, Box::Collect);
    lua_setfield(L, -2, "__gc");
    // `getmetatable` gives scripts this string instead of the table, and `setmetatable` refuses to
    // replace it. The debug library ignores the field, which is why SetMetatable checks for boxes
    // itself.
    lua_pushliteral(L, "host function");
    lua_setfield(L, -2, "__metatable");
    vm.boxMetatable = luaL_ref(L, LUA_REGISTRYINDEX);

    LoadOwn(L, prelude, "=[engine]");
    PushHostFunctions(L, readScript);
    // The table of host functions is the chunk's one argument, and the table it returns stays on
    // top for the reads that follow.
    lua_call(L, 1, 1);
    vm.bytesMetatable = KeepField(L, "bytesMetatable");
    vm.viewMetatable = KeepField(L, "viewMetatable");
    vm.newInteger = KeepField(L, "newInteger");
    vm.isInteger = KeepField(L, "isInteger");
    vm.weakObjects = KeepField(L, "weakObjects");
    vm.guard = KeepField(L, "guard");
    vm.kinds = KeepField(L, "kinds");
    vm.loadFile = FunctionField(L, "loadFile");
    vm.findFunction = FunctionField(L, "findFunction");
    vm.callPath = FunctionField(L, "callPath");
    vm.bindTypes = FunctionField(L, "bindTypes");

    LoadOwn(L, shapes, "=[engine]");
    lua_call(L, 0, 1);
    for (int shape = 0; shape < std::ssize(Floats::layouts); ++shape) {
        // Keeps each shape under its index and also enters it in `kinds` with that index as the
        // value, so the index can be found from the shape. `vm.shapes` needs room for every
        // layout. The pop removes `kinds`, leaving the table of shapes on top for the next round.
        vm.shapes[shape] = KeepField(L, Floats::layouts[shape].name);
        lua_rawgeti(L, LUA_REGISTRYINDEX, vm.kinds);
        lua_rawgeti(L, LUA_REGISTRYINDEX, vm.shapes[shape]);
        lua_pushinteger(L, shape);
        lua_rawset(L, -3);
        lua_pop(L, 1);
    }
}

void BindTypes(Vm& vm) {
    const Entry entry(vm);
    lua_State* L = entry.L;
    // Must be set before any description is built: PushMember reads it once per closure, and
    // closures already made do not change.
    LuaStack::guarded = JitRuns(L);
    const std::vector<Type*>& types = Types().All();
    lua_newtable(L);
    for (std::size_t i = 0; i < types.size(); ++i) {
        PushDescription(L, *types[i]);
        // Lua sequences start at 1, so `types[0]` goes to place 1; the loop below uses the same
        // shift.
        lua_rawseti(L, -2, static_cast<int>(i + 1));
    }
    // The result is not used: the prelude puts `class` and `metatable` into the descriptions
    // themselves, which are still on the stack here.
    vm.bindTypes.Call(ReadValue(L, lua_gettop(L)));
    for (std::size_t i = 0; i < types.size(); ++i) {
        lua_rawgeti(L, -1, static_cast<int>(i + 1));
        vm.classes[types[i]] = {KeepField(L, "class"), KeepField(L, "metatable")};
        lua_pop(L, 1);
    }
}

}  // namespace Engine
