#pragma once

namespace Engine {

class Declarations;

/// Declares the puppet types and registers the importer of ".puppet" files.
void DeclarePuppetTypes(Declarations& types);

}  // namespace Engine
