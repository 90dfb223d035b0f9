/*
 * Declares the render assets and scene types, then adds the importers and installs the pipeline.
 */
#include "engine/render/types.h"

#include "engine/render/pipeline.h"
#include "engine/render/render_types.h"

namespace Engine {

void DeclareRenderTypes(Declarations& types) {
    Detail::DeclareRenderAssets(types);
    Detail::DeclareRenderScene(types);
    Detail::AddRenderImporters();
    Pipeline::Install();
}

}  // namespace Engine
