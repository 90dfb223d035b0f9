/*
 * Declares the function that registers Engine.Object, Engine.Event and Engine.Ray.
 */
#pragma once

namespace Engine {

class Declarations;

void DeclareBaseTypes(Declarations& types);

}  // namespace Engine
