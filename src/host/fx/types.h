#pragma once

namespace Engine {
class Declarations;
}

namespace Corvane {

/// The screen-fitting components.
void DeclareFxTypes(Engine::Declarations& types);

}  // namespace Corvane
