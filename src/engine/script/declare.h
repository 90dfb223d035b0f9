#pragma once

#include "engine/base/declare.h"
#include "engine/script/roads.h"

/// The vocabulary of each folder's `types.cpp` above `engine/base`; nothing else includes this
/// header. Each member that it declares gets its direct road into Lua too.
namespace Engine {

template <class T>
using Members = BasicMembers<T, LuaRoads>;

class Declarations final : public BasicDeclarations<LuaRoads> {};

}  // namespace Engine
