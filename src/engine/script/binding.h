#pragma once

#include "engine/script/vm.h"

/// Makes declared types into Lua classes, together with `prelude.lua`. Private to this folder.
namespace Engine {

/// Runs the prelude in a new state and keeps what the marshalling needs of it.
void RunPrelude(Vm& vm, const Function& readScript);

void BindTypes(Vm& vm);

}  // namespace Engine
