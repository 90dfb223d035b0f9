/*
 * Declares the content types' registration without pulling in the engine's headers.
 */
#pragma once

namespace Engine {
class Declarations;
}

namespace Corvane {

void DeclareContentTypes(Engine::Declarations& types);

}  // namespace Corvane
