#pragma once

namespace Engine {
class Declarations;
}

namespace Corvane {

/// Declares the character classes and the scripts' additions to the skeleton runtime, and registers
/// the drawn actors with the story engine. Needs the puppet, skeleton and story types declared
/// first.
void DeclareActorsTypes(Engine::Declarations& types);

}  // namespace Corvane
