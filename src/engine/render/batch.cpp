/*
 * Appends quads to one vertex list and draws them together, so a quad whose material or texture
 * differs, or that would pass `maxVertices`, first flushes the ones before it.
 */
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
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    if (block) {
        Graphics::DrawQuads(vertices, *material, texture, -1, block);
        vertices.clear();
        // With no material set, the next quad cannot match and starts a new batch.
        material = nullptr;
    }
}

void Batch::Flush() {
    if (material && !vertices.empty()) Graphics::DrawQuads(vertices, *material, texture);
    vertices.clear();
    material = nullptr;
    texture = nullptr;
}

}  // namespace Engine
