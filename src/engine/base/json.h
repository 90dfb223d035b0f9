#pragma once

#include "engine/base/convert.h"

namespace Engine {

/// Objects and arrays become tables that keep their order, and null becomes nil. Throws on
/// malformed text and on more than 200 levels. Any thread may call it.
Value ParseJson(std::string_view text);

/// Writes without blanks. A table whose keys are 1, 2, 3... is an array and any other an object.
/// Throws on a cycle and on a value that JSON has no form for.
std::string WriteJson(const Value& value);

/// An object with these members, in this order.
Value JsonObject(std::initializer_list<std::pair<std::string_view, Value>> members);

}  // namespace Engine
