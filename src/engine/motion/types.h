/*
 * Gives the call that declares the motion types to scripts and files.
 */
#pragma once

namespace Engine {

class Declarations;

void DeclareMotionTypes(Declarations& types);

}  // namespace Engine
