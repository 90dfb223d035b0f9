/*
 * Gathers the type declarations of the host's folders into one call, handing the same `types` to
 * each folder's function in turn. A new folder has to be added here, or its classes stay
 * undeclared.
 */
#include "host/types.h"

#include "host/actors/types.h"
#include "host/content/types.h"
#include "host/core/types.h"
#include "host/fx/types.h"
#include "host/luautil/types.h"
#include "host/native/types.h"
#include "host/net/types.h"
#include "host/novel/types.h"
#include "host/ui/types.h"
#include "host/update/types.h"

namespace Corvane {

void DeclareHostTypes(Engine::Declarations& types) {
    DeclareCoreTypes(types);
    DeclareLuautilTypes(types);
    DeclareNativeTypes(types);
    DeclareContentTypes(types);
    DeclareNetTypes(types);
    DeclareUpdateTypes(types);
    DeclareNovelTypes(types);
    DeclareUiTypes(types);
    DeclareFxTypes(types);
    DeclareActorsTypes(types);
}

}  // namespace Corvane
