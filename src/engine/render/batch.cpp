#include "engine/render/batch.h"

namespace Engine {
namespace {

/// Keeps one streamed buffer within what phones take well.
constexpr std::size_t maxVertices = 1 << 16;

}  // namespace

void Batch::AddQuad(Material& quadMaterial, Texture* quadTexture,
                    std::span<const Vertex, 4> corners, const PropertySheet* block) {
    if (material != &quadMaterial || texture != quadTexture || block ||
        vertices.size() + 4 > maxVertices) {
        Flush();
    }
    material = &quadMaterial;
    texture = quadTexture;
    const auto first = std::uint32_t(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + corner);
    if (block) {
        Graphics::DrawTriangles(vertices, indices, *material, texture, -1, block);
        vertices.clear();
        indices.clear();
        material = nullptr;
    }
}

void Batch::Flush() {
    if (material && !indices.empty()) {
        Graphics::DrawTriangles(vertices, indices, *material, texture);
    }
    vertices.clear();
    indices.clear();
    material = nullptr;
    texture = nullptr;
}

}  // namespace Engine
