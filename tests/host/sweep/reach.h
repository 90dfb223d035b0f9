#pragma once

#include <array>
#include <string>

#include <fmt/core.h>

#include "engine/base/files.h"
#include "engine/base/type.h"
#include "engine/scene/component.h"
#include "engine/script/lua_state.h"

namespace Testing {

inline std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

/// A type as a Lua table: its name, whether it is a component, its methods (with whether one of
/// their forms returns a task) and properties.
inline std::string Described(const Engine::Type& type) {
    using namespace Engine;
    std::string source = fmt::format(
        "return {{name = {}, component = {}, constructible = {}, "
        "methods = {{",
        Quoted(type.name), type.IsA(TypeOf<Component>()), type.create != nullptr);
    for (const Method& method : type.methods) {
        if (!(method.access & Scripted)) continue;
        std::size_t parameters = 0;
        bool task = false;
        for (const Overload& overload : method.overloads) {
            parameters = std::max(parameters, overload.parameters.size());
            task = task || (overload.result && overload.result->name() == "Engine.Task");
        }
        source += fmt::format("{{name = {}, static = {}, parameters = {}, task = {}}},",
                              Quoted(method.name), method.isStatic, parameters, task);
    }
    source += "}, properties = {";
    for (const Property& property : type.properties) {
        if (!(property.access & Scripted) || !property.get) continue;
        const bool writable = property.set && !(property.access & ReadOnly);
        source += fmt::format("{{name = {}, static = {}, writable = {}}},", Quoted(property.name),
                              property.isStatic, writable);
    }
    return source + "}}";
}

/// Whether a sweep takes `type`: one that scripts see and that has members.
inline bool Swept(const Engine::Type& type) {
    return !type.hidden && type.kind != Engine::Type::Kind::Enumeration &&
           type.kind != Engine::Type::Kind::Record;
}

/// reach.lua's table, as the argument of a sweep's script.
inline std::array<Engine::Value, 1> Reach(Engine::LuaState& state) {
    return {state.DoString(Engine::Files::Read(TEST_FOLDER "/reach.lua"), "@reach.lua").First()};
}

}  // namespace Testing
