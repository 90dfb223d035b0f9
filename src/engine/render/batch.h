#pragma once

#include <vector>

#include "engine/render/draw.h"

namespace Engine {

/// Gathers quads that share a material and a texture into one draw call. A change of either, a
/// property block, or `Flush` sends what has gathered. Main thread only.
class Batch {
public:
    /// Four corners in world space, counter-clockwise from the lower left.
    void AddQuad(Material& material, Texture* texture, std::span<const Vertex, 4> corners,
                 const PropertySheet* block = nullptr);
    void Flush();

private:
    Material* material = nullptr;
    Texture* texture = nullptr;
    std::vector<Vertex> vertices;
};

}  // namespace Engine
