#pragma once

namespace Engine {
class Declarations;
}

namespace Corvane {

void DeclareLuautilTypes(Engine::Declarations& types);

}  // namespace Corvane
