/*
 * Announces the toolkit's declaration function, leaving Declarations an incomplete type here.
 */
#pragma once

namespace Engine {

class Declarations;

void DeclareToolkitTypes(Declarations& types);

}  // namespace Engine
