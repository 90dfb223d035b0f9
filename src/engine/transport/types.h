/*
 * Declares the function that registers the transport types with a `Declarations`.
 */
#pragma once

namespace Engine {

class Declarations;

void DeclareTransportTypes(Declarations& types);

}  // namespace Engine
