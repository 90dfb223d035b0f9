/*
 * Declares the entry point that registers device types for scripts.
 */
#pragma once

namespace Engine {

class Declarations;

void DeclareDeviceTypes(Declarations& types);

}  // namespace Engine
