#pragma once

namespace Engine {
class Declarations;
}

namespace Corvane {

/// The network clients and the binary message buffer.
void DeclareNetTypes(Engine::Declarations& types);

}  // namespace Corvane
