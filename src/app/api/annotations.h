#pragma once

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace App {

/// The Lua API reference: every type that scripts can name, with the members that Lua sees, as a
/// LuaLS definition file that editors complete from. The same declarations always give the same
/// text, so that a stale copy can be told from a fresh one.
std::string WriteAnnotations(const Engine::TypeRegistry& types);

}  // namespace App
