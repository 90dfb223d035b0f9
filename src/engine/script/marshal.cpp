/*
 * Converts between a C++ `Value` and a Lua value, with one switch for each direction. Plain data
 * is copied, host things travel in a `Box`, and functions and tables that came from Lua go back as
 * themselves. An object's anchor and its box share a slot number: positive for a pinned value,
 * negative for one in the weak table, and 0 in the anchor when there is none. `PushObject` uses it
 * to find the existing box again, while `Box::Collect` and `ForgetObject` clear it.
 */
#include "engine/script/marshal.h"

#include <cstring>
#include <memory>

#include "engine/script/handles.h"

namespace Engine {
namespace {

using Kind = Value::Kind;

void PushReference(lua_State* L, int reference) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, reference);
}

// Lua frees the memory of a userdata but knows nothing of the C++ value in it, so the `__gc` in
// the metatable must destroy that. The box is built and entered in `live` before it gets the
// metatable, because `Collect` ignores an address that is in neither set.
Box& PushBox(lua_State* L, const Value& value, int metatable) {
    Box& box = *new (lua_newuserdata(L, sizeof(Box))) Box{.value = value};
    Box::live.Insert(&box);
    PushReference(L, metatable);
    lua_setmetatable(L, -2);
    return box;
}

/// The nearest class that was declared in time to be bound.
const Vm::Class& ClassOf(const Type& wanted) {
    const auto& classes = Vm::current->classes;
    // Where C derives from B and B from A, and only A is bound, a C gets the entry of A.
    for (const Type* type = &wanted; type; type = type->base) {
        if (const auto found = classes.find(type); found != classes.end()) return found->second;
    }
    throw Error("{} is not bound to Lua", wanted.name);
}

/// What the scene owns keeps its Lua value until it is destroyed. The value of any other object is
/// held weakly, under a negative slot, because that value keeps the object alive.
void PushNewObject(lua_State* L, const Value& value) {
    Vm& vm = *Vm::current;
    Detail::Anchor& anchor = value.GetAnchor();
    const bool owned = anchor.object->IsOwned();
    const Type& type = anchor.object->GetType();
    Box& box = PushBox(L, value, ClassOf(type).metatable);
    // The object's own type, even if the metatable is that of a base, so that `ObjectOf` tests
    // against the real class.
    box.type = &type;
    if (owned) {
        // The copy is for the pin; the box itself stays on the stack as the result.
        lua_pushvalue(L, -1);
        box.slot = vm.Pin(L);
    } else {
        // With no free slot and `weakSlots` at 4, this adds slot 5: the box gets -5 and is stored
        // in the weak table at 5. `Collect` gives the slot back for another object.
        if (vm.freeWeakSlots.empty()) vm.freeWeakSlots.push_back(++vm.weakSlots);
        box.slot = -vm.freeWeakSlots.back();
        vm.freeWeakSlots.pop_back();
        PushReference(L, vm.weakObjects);
        lua_pushvalue(L, -2);
        lua_rawseti(L, -2, -box.slot);
        lua_pop(L, 1);
    }
    anchor.scriptSlot = box.slot;
}

void PushObject(lua_State* L, const Value& value) {
    const Detail::Anchor& anchor = value.GetAnchor();
    // A positive slot needs no look at the object, since `ForgetObject` resets it when the object
    // is destroyed.
    if (anchor.scriptSlot > 0) return PushReference(L, anchor.scriptSlot);
    if (!anchor.object) return lua_pushnil(L);
    if (anchor.scriptSlot < 0) {
        PushReference(L, Vm::current->weakObjects);
        lua_rawgeti(L, -1, -anchor.scriptSlot);
        lua_remove(L, -2);
        // Nil while the old value waits for its finalizer.
        if (!lua_isnil(L, -1)) return;
        lua_pop(L, 1);
    }
    PushNewObject(L, value);
}

// A Lua number is a double, which would round 9007199254740993 to 9007199254740992, so the integer
// keeps its 64 bits in a value of its own. `newInteger` must give a fresh one each time, because
// its bytes are overwritten in place.
void PushInteger(lua_State* L, std::int64_t integer) {
    PushReference(L, Vm::current->newInteger);
    lua_call(L, 0, 1);
    std::memcpy(const_cast<void*>(lua_topointer(L, -1)), &integer, sizeof integer);
}

void PushFloats(lua_State* L, const Floats& floats) {
    const Floats::Layout& layout = Floats::LayoutOf(floats.shape);
    lua_createtable(L, 0, layout.count);
    for (int i = 0; i < layout.count; ++i) {
        lua_pushnumber(L, floats.values[i]);
        lua_setfield(L, -2, layout.fields[i]);
    }
    // The metatable marks the table as this shape for the readers. It is set last, so that filling
    // the fields cannot meet a `__newindex`.
    PushReference(L, Vm::current->shapes[int(floats.shape)]);
    lua_setmetatable(L, -2);
}

int CallHostFunction(lua_State* L) {
    return Boundary(L, {}, {}, [L] {
        // While the state closes, the box is no longer in `live`, and an empty `Function` stands
        // in for it.
        const Box* box = Box::At(L, lua_upvalueindex(1));
        const Function function = box ? box->value.As<Function>() : Function();
        return PushReturned(L, WithArguments(L, 1, [&](Arguments arguments) {
                                return ToValue(function.Apply(arguments));
                            }));
    });
}

void PushFunction(lua_State* L, const Value& value) {
    // A function that came from Lua goes back as itself, without a second wrapper around it.
    if (const auto* own = dynamic_cast<const ScriptFunction*>(value.Body())) return own->Push(L);
    PushBox(L, value, Vm::current->boxMetatable);
    // The closure takes the box off the stack as its upvalue, and so keeps it alive as long as a
    // script holds the function.
    lua_pushcclosure(L, CallHostFunction, 1);
}

void PushTable(lua_State* L, const Value& value) {
    const Table table(static_cast<Table::Body*>(value.Body()));
    const Table::Form form = table.GetForm();
    if (form == Table::Form::Script) return static_cast<ScriptTable*>(table.GetBody())->Push(L);
    if (form == Table::Form::View) return void(PushBox(L, value, Vm::current->viewMetatable));

    const std::vector<Table::Entry> entries = table.Entries();
    const int count = static_cast<int>(entries.size());
    lua_createtable(L, form == Table::Form::List ? count : 0, form == Table::Form::Map ? count : 0);
    for (const auto& [key, element] : entries) {
        PushValue(L, key);
        // A key can turn into nil, as a destroyed object does, and Lua raises an error for a nil
        // key, so the entry is left out. A nil element needs no such test: storing it just leaves
        // the key absent.
        if (lua_isnil(L, -1)) {
            lua_pop(L, 1);
            continue;
        }
        PushValue(L, element);
        lua_rawset(L, -3);
    }
}

/// Nil when a field is not a number.
Value ReadFloats(lua_State* L, int index, Floats::Shape shape) {
    const Floats::Layout& layout = Floats::LayoutOf(shape);
    Floats floats{{}, shape};
    for (int i = 0; i < layout.count; ++i) {
        lua_pushstring(L, layout.fields[i]);
        lua_rawget(L, index);
        const bool isNumber = lua_type(L, -1) == LUA_TNUMBER;
        floats.values[i] = static_cast<float>(lua_tonumber(L, -1));
        lua_pop(L, 1);
        if (!isNumber) return {};
    }
    return Value(floats);
}

/// A table is a vector or a class if its metatable says so.
Value ReadTable(lua_State* L, int index) {
    Value special;
    if (lua_getmetatable(L, index)) {
        PushReference(L, Vm::current->kinds);
        // Puts the metatable above `kinds` to serve as the key; `lua_rawget` then replaces it with
        // the entry. That is a light userdata for a class, a number for a shape, or nil for any
        // other metatable.
        lua_insert(L, -2);
        lua_rawget(L, -2);
        if (lua_islightuserdata(L, -1)) {
            special = Value(*static_cast<const Type*>(lua_touserdata(L, -1)));
        } else if (!lua_isnil(L, -1)) {
            special = ReadFloats(L, index, static_cast<Floats::Shape>(lua_tointeger(L, -1)));
        }
        lua_pop(L, 2);
    }
    // A table with a shape's metatable but a field that is not a number ends here too, and crosses
    // as an ordinary table.
    return special.IsNil() ? Value(Kind::Table, new ScriptTable(L, index)) : special;
}

Value ReadOther(lua_State* L, int index) {
    PushReference(L, Vm::current->isInteger);
    lua_pushvalue(L, index);
    lua_call(L, 1, 1);
    const bool isInteger = lua_toboolean(L, -1);
    lua_pop(L, 1);
    // The test must come before the copy below, which reads eight bytes from wherever
    // `lua_topointer` points.
    if (!isInteger) return {Kind::Foreign, new ForeignValue(L, index)};
    std::int64_t integer = 0;
    std::memcpy(&integer, lua_topointer(L, index), sizeof integer);
    return Value(integer);
}

}  // namespace

int Box::Collect(lua_State* L) {
    void* data = lua_touserdata(L, 1);
    BoxSet& set = live.Contains(data) ? live : closing;
    // A box that has been collected is in neither set, so a second call for it does nothing.
    if (!set.Contains(data)) return 0;
    Box* box = static_cast<Box*>(data);
    if (box->value.Is(Kind::Object)) {
        Detail::Anchor& anchor = box->value.GetAnchor();
        // The object may have a newer box by now. If this one has slot -5 and the anchor says -6,
        // the anchor is left alone, and only slot 5 becomes free.
        if (anchor.scriptSlot == box->slot) anchor.scriptSlot = 0;
        if (box->slot < 0 && Vm::current) Vm::current->freeWeakSlots.push_back(-box->slot);
    }
    // The box leaves its set first, because destroying its value can let go of an object and run
    // more code, which must not find the box.
    set.Erase(box);
    std::destroy_at(box);
    return 0;
}

void ForgetObject(Detail::Anchor& anchor) {
    const int slot = std::exchange(anchor.scriptSlot, 0);
    // Only a pin is released here. A weak slot stays taken until `Collect` frees it, using the
    // number that the box remembers.
    if (slot > 0 && Vm::current) Vm::current->Unpin(slot);
}

Value ReadAnyValue(lua_State* L, int index) {
    switch (lua_type(L, index)) {
        case LUA_TNONE:
        case LUA_TNIL: return {};
        case LUA_TBOOLEAN: return Value(lua_toboolean(L, index) != 0);
        case LUA_TNUMBER: return Value(lua_tonumber(L, index));
        case LUA_TSTRING: {
            std::size_t size = 0;
            const char* text = lua_tolstring(L, index, &size);
            return Value(std::string(text, size));
        }
        // This includes the closures that `PushFunction` makes: they come back as script functions
        // and are not unwrapped.
        case LUA_TFUNCTION: return {Kind::Function, new ScriptFunction(L, index)};
        case LUA_TTABLE: return ReadTable(L, index);
        default: {
            const Box* box = Box::At(L, index);
            return box ? box->value : ReadOther(L, index);
        }
    }
}

void PushAnyValue(lua_State* L, const Value& value) {
    switch (value.GetKind()) {
        case Kind::Nil: return lua_pushnil(L);
        case Kind::Bool: return lua_pushboolean(L, value.Flag());
        case Kind::Number: return lua_pushnumber(L, value.Number());
        case Kind::Integer: return PushInteger(L, value.Integer());
        case Kind::Floats: return PushFloats(L, value.GetFloats());
        case Kind::Type: return PushReference(L, ClassOf(value.GetType()).table);
        case Kind::Object: return PushObject(L, value);
        case Kind::Text: return lua_pushlstring(L, value.Text().data(), value.Text().size());
        case Kind::Bytes:
            // The step is counted in kilobytes: 5000 bytes give 5000 >> 10 = 4, and anything under
            // 1024 would give 0.
            PushBox(L, value, Vm::current->bytesMetatable);
            // The collector cannot see the memory behind the box, so tell it how much there is.
            if (value.Text().size() >= 1024) lua_gc(L, LUA_GCSTEP, int(value.Text().size() >> 10));
            return;
        case Kind::Function: return PushFunction(L, value);
        case Kind::Table:
        case Kind::Several: return PushTable(L, value);
        case Kind::Foreign: return static_cast<const ForeignValue*>(value.Body())->Push(L);
    }
}

int PushSeveral(lua_State* L, const Value& several) {
    const Results results = several.As<Results>();
    const int count = static_cast<int>(results.size());
    // Lua promises a C function only `LUA_MINSTACK` free places. The extra ones leave room for
    // what converting each result pushes meanwhile, and a failure throws before anything is
    // pushed.
    if (!lua_checkstack(L, count + LUA_MINSTACK)) throw Error("too many results");
    for (const Value& result : results) PushValue(L, result);
    return count;
}

}  // namespace Engine
