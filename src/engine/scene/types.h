/*
 * Declares the one call that registers the scene layer's types.
 */
#pragma once

namespace Engine {

class Declarations;

void DeclareSceneTypes(Declarations& types);

}  // namespace Engine
