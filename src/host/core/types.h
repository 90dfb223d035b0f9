/*
 * Declares the entry point that registers the core types with the engine.
 */
#pragma once

namespace Engine {
class Declarations;
}

namespace Corvane {

void DeclareCoreTypes(Engine::Declarations& types);

}  // namespace Corvane
