/*
 * Offers one call that declares the asset types and their importers.
 */
#pragma once

namespace Engine {

class Declarations;

void DeclareAssetTypes(Declarations& types);

}  // namespace Engine
