#pragma once

namespace Engine {

class Declarations;

/// The story engine's types, and its own commands.
void DeclareStoryTypes(Declarations& types);

}  // namespace Engine

namespace Engine {

/// The story's parts for actors that draw their own pictures: the actor renderer and the render
/// canvas. Part of `DeclareStoryTypes`.
void DeclareActorRendering(Declarations& types);

}  // namespace Engine
