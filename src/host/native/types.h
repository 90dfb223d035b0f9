/*
 * Declares the function that registers the native layer's types for scripts.
 */
#pragma once

namespace Engine {
class Declarations;
}

namespace Corvane {

void DeclareNativeTypes(Engine::Declarations& types);

}  // namespace Corvane
