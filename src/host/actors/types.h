#pragma once

namespace Engine {
class Declarations;
}

namespace Corvane {

/// Declares the character classes and the scripts' additions to the skeleton runtime. Needs the
/// puppet and skeleton types declared first.
void DeclareActorsTypes(Engine::Declarations& types);

}  // namespace Corvane
