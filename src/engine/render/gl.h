#pragma once

// The GL headers, for the sources of this folder only: no public header includes this one.
#include <GLES3/gl3.h>

#include "engine/render/context.h"

namespace Engine::Gl {

/// Throws an error naming `what` when GL has recorded one since the last check.
void Check(const char* what);

/// Keeps the GL object names of one kind that die with their owner. Deleting is skipped when the
/// context that made them has gone.
struct Name {
    GLuint id = 0;
    std::uint64_t generation = 0;

    bool IsCurrent() const { return id != 0 && generation == Graphics::ContextGeneration(); }
};

}  // namespace Engine::Gl
