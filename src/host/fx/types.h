#pragma once

namespace Engine {
class Declarations;
}

namespace Corvane {

/// The screen effects and the screen-fitting components.
void DeclareFxTypes(Engine::Declarations& types);

}  // namespace Corvane
