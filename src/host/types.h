#pragma once

namespace Engine {
class Declarations;
}

namespace Corvane {

/// Declares every host class that files or scripts can name, after the engine's folders.
void DeclareHostTypes(Engine::Declarations& types);

}  // namespace Corvane
