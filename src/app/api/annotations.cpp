#include "app/api/annotations.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/base/type.h"

namespace App {
namespace {

using Engine::Type;

bool Visible(Engine::Access access) {
    return access & Engine::Scripted;
}

std::string TypeName(const Engine::ValueType* type) {
    return type ? type->name() : "any";
}

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + '"';
}

std::string Literal(const Engine::Value& value) {
    switch (value.GetKind()) {
        case Engine::Value::Kind::Bool: return value.Flag() ? "true" : "false";
        case Engine::Value::Kind::Number: return fmt::format("{}", value.Number());
        case Engine::Value::Kind::Integer: return fmt::format("{}", value.Integer());
        case Engine::Value::Kind::Text: return Quoted(value.Text());
        default: return "nil";
    }
}

/// Parameters named in the declaration keep their names, the others are numbered.
/// A name that Lua can read, with "_" after one that is a Lua keyword ("function_").
std::string ParameterName(const Engine::Overload& overload, std::size_t index) {
    static const std::set<std::string, std::less<>> keywords{
        "and",      "break",  "do",   "else", "elseif", "end",  "false", "for",
        "function", "goto",   "if",   "in",   "local",  "nil",  "not",   "or",
        "repeat",   "return", "then", "true", "until",  "while"};
    if (index >= overload.parameterNames.size()) return fmt::format("arg{}", index + 1);
    const std::string& name = overload.parameterNames[index];
    return keywords.contains(name) ? name + "_" : name;
}

std::string Signature(const Engine::Overload& overload) {
    std::string list;
    for (std::size_t i = 0; i < overload.parameters.size(); ++i) {
        if (i) list += ", ";
        list += fmt::format("{}: {}", ParameterName(overload, i), TypeName(overload.parameters[i]));
    }
    if (overload.variadic) list += list.empty() ? "...: any" : ", ...: any";
    std::string result = overload.result ? ": " + TypeName(overload.result) : "";
    return fmt::format("fun({}){}", list, result);
}

void WriteMethod(std::string& out, const Type& type, const Engine::Method& method) {
    const Engine::Overload& first = method.overloads.front();
    out += '\n';
    for (std::size_t i = 0; i < first.parameters.size(); ++i) {
        out += fmt::format("---@param {} {}\n", ParameterName(first, i),
                           TypeName(first.parameters[i]));
    }
    if (first.variadic) out += "---@param ... any\n";
    if (first.result) out += fmt::format("---@return {}\n", TypeName(first.result));
    for (std::size_t i = 1; i < method.overloads.size(); ++i) {
        out += fmt::format("---@overload {}\n", Signature(method.overloads[i]));
    }
    std::string names;
    for (std::size_t i = 0; i < first.parameters.size(); ++i) {
        if (i) names += ", ";
        names += ParameterName(first, i);
    }
    if (first.variadic) names += names.empty() ? "..." : ", ...";
    out += fmt::format("function {}{}{}({}) end\n", type.name, method.isStatic ? '.' : ':',
                       method.name, names);
}

void WriteEnumeration(std::string& out, const Type& type) {
    out += fmt::format("\n---@enum {}\n{} = {{\n", type.name, type.name);
    for (const Engine::Property& value : type.properties) {
        out += fmt::format("    {} = {},\n", value.name, Literal(value.constant));
    }
    out += "}\n";
}

bool IsSaved(const Engine::Property& property) {
    return (property.access & Engine::Saved) && !property.isStatic && property.set;
}

/// A setting that files give and scripts do not see.
bool SavedOnly(const Engine::Property& property) {
    return IsSaved(property) && !Visible(property.access);
}

/// The settings that only files give are comments, for LuaLS offers no member that Lua lacks.
/// Those of a type that scripts cannot name are all such.
void WriteSavedOnly(std::string& out, const Type& type) {
    for (const Engine::Property& property : type.properties) {
        if (type.hidden ? IsSaved(property) : SavedOnly(property)) {
            out += fmt::format("-- saved: {}.{} {}\n", type.name, property.name,
                               TypeName(property.type));
        }
    }
}

void WriteType(std::string& out, const Type& type) {
    if (type.kind == Type::Kind::Enumeration) return WriteEnumeration(out, type);
    out += fmt::format("\n---@class {}", type.name);
    if (type.base && !type.base->name.empty()) out += " : " + type.base->name;
    out += '\n';
    for (const Engine::Property& property : type.properties) {
        if (!Visible(property.access)) continue;
        out += fmt::format("---@field {} {}", property.name, TypeName(property.type));
        if (!property.get && !property.set)
            out += " " + Literal(property.constant);
        else if (!property.set || (property.access & Engine::ReadOnly))
            out += " read-only";
        out += '\n';
    }
    out += fmt::format("{} = {{}}\n", type.name);
    WriteSavedOnly(out, type);
    for (const Engine::Method& method : type.methods) {
        if (Visible(method.access)) WriteMethod(out, type, method);
    }
}

}  // namespace

std::string WriteAnnotations(const Engine::TypeRegistry& types) {
    std::string out =
        "---@meta\n"
        "-- The Lua API of Corvane, written by corvane-api from the type declarations.\n"
        "-- Do not edit: run `corvane-api docs/api/corvane.lua` after changing a declaration.\n";

    // Tables that only hold others ("Engine", "Storlit.AssignedResources") come first.
    std::set<std::string> names;
    for (const Type* type : types.All()) names.insert(type->name);
    std::set<std::string> holders;
    for (const Type* type : types.All()) {
        if (type->hidden) continue;
        for (auto dot = type->name.find('.'); dot != std::string::npos;
             dot = type->name.find('.', dot + 1)) {
            std::string holder = type->name.substr(0, dot);
            if (!names.contains(holder)) holders.insert(std::move(holder));
        }
    }
    if (!holders.empty()) out += '\n';
    for (const std::string& holder : holders) out += holder + " = {}\n";

    for (const Type* type : types.All()) {
        if (!type->hidden) WriteType(out, *type);
    }

    // Types that scripts cannot name may still be saved in files.
    std::string hidden;
    for (const Type* type : types.All()) {
        if (!type->hidden || !std::ranges::any_of(type->properties, IsSaved)) continue;
        hidden += fmt::format("\n-- {}", type->name);
        if (type->base && !type->base->name.empty()) hidden += " : " + type->base->name;
        hidden += ", which scripts cannot name\n";
        WriteSavedOnly(hidden, *type);
    }
    return out + hidden;
}

}  // namespace App
