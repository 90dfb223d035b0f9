#pragma once

namespace Engine {
class Declarations;
}

namespace Corvane {

/// The UI controls and widgets.
void DeclareUiTypes(Engine::Declarations& types);

}  // namespace Corvane
