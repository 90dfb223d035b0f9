#pragma once

namespace App {

/// Declares every type of the engine and the host, once, before the first Lua state is bound.
void DeclareEverything();

}  // namespace App
