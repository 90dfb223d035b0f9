#pragma once

#include "engine/base/convert.h"

namespace Engine {

/// Whether an object may give a member twice. A table of such an object holds both.
enum class JsonMembers { Any, Unique };

/// Objects and arrays become tables that keep their order, and null becomes nil. Throws on
/// malformed text, on more than 200 levels and, with `Unique`, on a member given twice in one
/// object. Any thread may call it.
Value ParseJson(std::string_view text, JsonMembers members = JsonMembers::Any);

/// Writes without blanks. A table whose keys are 1, 2, 3... is an array and any other an object.
/// Throws on a cycle and on a value that JSON has no form for.
std::string WriteJson(const Value& value);

/// An object with these members, in this order.
Value JsonObject(std::initializer_list<std::pair<std::string_view, Value>> members);

}  // namespace Engine
