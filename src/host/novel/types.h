#pragma once

namespace Engine {
class Declarations;
}

namespace Corvane {

/// The visual-novel integration, and its commands and resource provider in the story engine.
void DeclareNovelTypes(Engine::Declarations& types);

}  // namespace Corvane
