#include "engine/assets/types.h"

#include "engine/assets/asset.h"
#include "engine/base/declare.h"

namespace Engine {

void DeclareAssetTypes(Declarations& types) {
    types.Class<Asset>("Engine.Asset").Field<&Asset::name>("name", Saved | Scripted);
}

}  // namespace Engine
