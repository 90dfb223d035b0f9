/*
 * Declares the function that registers the update types by name.
 */
#pragma once

namespace Engine {
class Declarations;
}

namespace Corvane {

void DeclareUpdateTypes(Engine::Declarations& types);

}  // namespace Corvane
