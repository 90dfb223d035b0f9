#pragma once

namespace Engine {

class Declarations;

/// Declares the skeleton types and registers the importer of ".skeleton" files.
void DeclareSkeletonTypes(Declarations& types);

}  // namespace Engine
