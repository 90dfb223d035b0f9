#pragma once

namespace Engine {

class Declarations;

/// The story engine's types, and its own commands.
void DeclareStoryTypes(Declarations& types);

}  // namespace Engine
