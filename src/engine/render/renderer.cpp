/*
 * Keeps the list of enabled renderers and turns meshes and sprites into draws. OnEnable and
 * OnDisable edit the list that Enabled hands out. Draw is the route for cameras and gets a Batch,
 * while DrawWith draws at once with a given material and pass. Both draw nothing without a mesh or
 * sprite, and WorldBounds then gives a point.
 */
#include "engine/render/renderer.h"

#include "engine/base/global.h"
#include "engine/render/batch.h"

namespace Engine {
namespace {

// Plain pointers that own nothing: a renderer has to leave through OnDisable before it is
// destroyed.
std::vector<Renderer*>& EnabledList() {
    struct List {
        std::vector<Renderer*> renderers;
    };
    return Global<List>().renderers;
}

}  // namespace

Ref<Material> Renderer::GetMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

// Replaces slot 0 and leaves the materials of further sub-meshes alone.
void Renderer::SetMaterial(Ref<Material> material) {
    if (sharedMaterials.empty()) {
        sharedMaterials.push_back(std::move(material));
    } else {
        sharedMaterials.front() = std::move(material);
    }
}

void Renderer::SetPropertyBlock(const PropertyBlock* source) {
    block = source ? source->sheet : PropertySheet();
}

void Renderer::GetPropertyBlock(PropertyBlock& target) const {
    target.sheet = block;
}

const std::vector<Renderer*>& Renderer::Enabled() {
    return EnabledList();
}

void Renderer::OnEnable() {
    EnabledList().push_back(this);
}

void Renderer::OnDisable() {
    std::erase(EnabledList(), this);
}

void MeshRenderer::Draw(Batch& batch) {
    // The mesh does not go through the batch, so quads gathered earlier must go out first, or they
    // would be drawn after it.
    batch.Flush();
    for (int i = 0; i < int(sharedMaterials.size()); ++i) {
        // Pass -1 stands for all passes. With `firstSubMesh` 2, materials 0 and 1 draw sub-meshes
        // 2 and 3; a null material skips its sub-mesh.
        if (sharedMaterials[i]) DrawWith(*sharedMaterials[i], firstSubMesh + i, -1);
    }
}

// Takes `subMesh` as it is, without adding `firstSubMesh`.
void MeshRenderer::DrawWith(Material& material, int subMesh, int pass) {
    const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) return;
    Graphics::DrawMesh(*filter->mesh, subMesh, GetTransform().LocalToWorld(), material, pass,
                       Block());
}

Bounds MeshRenderer::WorldBounds() const {
    const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    const Vector3 at = GetTransform().Position();
    if (!filter || !filter->mesh || filter->mesh->VertexCount() == 0) return {at, at};
    return filter->mesh->GetBounds().Transformed(GetTransform().LocalToWorld());
}

Material& SpriteRenderer::DefaultMaterial() {
    struct Default {
        Ref<Material> material;
    };
    Ref<Material>& material = Global<Default>().material;
    if (!material) material = Material::Create(Shader::Find("Engine/Sprite"));
    return *material;
}

// Needs a sprite. A size of 2 × 1 with pivot (0.5, 0.5) gives `low` (-1, -0.5) and local corners
// from there to (1, 0.5). Flipping swaps texture coordinates, not positions, so the quad stays
// where it is.
void SpriteRenderer::Corners(Vertex (&corners)[4]) const {
    const Vector2 size = sprite->Size();
    const Vector2 low = sprite->pivot * size * -1;
    const Rect uv = sprite->UvRect();
    const Matrix4& world = GetTransform().LocalToWorld();
    const Vector2 places[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        const Vector2 at = places[i];
        const Vector2 local = low + at * size;
        const Vector2 texel{flipX ? 1 - at.x : at.x, flipY ? 1 - at.y : at.y};
        corners[i] = {world.TransformPoint(WithZ(local)),
                      {uv.x + texel.x * uv.width, uv.y + texel.y * uv.height},
                      color};
    }
}

Bounds SpriteRenderer::WorldBounds() const {
    const Vector3 at = GetTransform().Position();
    if (!sprite || !sprite->texture) return {at, at};
    Vertex corners[4];
    Corners(corners);
    // Starts at a corner, since a box begun at zero would take in the world's origin.
    Bounds bounds{corners[0].position, corners[0].position};
    for (const Vertex& corner : corners) bounds = bounds.With(corner.position);
    return bounds;
}

void SpriteRenderer::Draw(Batch& batch) {
    if (!sprite || !sprite->texture) return;
    Vertex corners[4];
    Corners(corners);
    Material& material = GetMaterial() ? *GetMaterial() : DefaultMaterial();
    // The corners are in world space already, so sprites with different transforms can share a
    // draw call.
    batch.AddQuad(material, sprite->texture.Get(), corners, Block());
}

void SpriteRenderer::DrawWith(Material& material, int, int pass) {
    if (!sprite || !sprite->texture) return;
    Vertex corners[4];
    Corners(corners);
    const std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    Graphics::DrawTriangles(corners, indices, material, sprite->texture.Get(), pass, Block());
}

}  // namespace Engine
