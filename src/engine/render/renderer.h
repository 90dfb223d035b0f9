#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class Batch;

/// The base of what cameras draw: an enabled renderer in an active object, on a layer that the
/// camera sees, unless `drawsItself` is off (then only command buffers draw it).
class Renderer : public Behaviour {
public:
    std::vector<Ref<Material>> sharedMaterials;
    int sortingOrder = 0;  ///< Lower ones are drawn first; then the farther ones.
    bool drawsItself = true;

    /// The first material; null when there is none.
    Ref<Material> GetMaterial() const;
    void SetMaterial(Ref<Material> material);

    /// Takes a copy of the block's values, which override the materials'; null clears them.
    void SetPropertyBlock(const PropertyBlock* block);
    /// Copies the values that the renderer has into `block`.
    void GetPropertyBlock(PropertyBlock& block) const;
    /// Null when it has no values of its own.
    const PropertySheet* Block() const { return block.IsEmpty() ? nullptr : &block; }

    /// Draws what a camera sees of it.
    virtual void Draw(Batch& batch) = 0;
    /// In world space; an empty box at its object's position when it draws nothing.
    virtual Bounds WorldBounds() const = 0;
    /// Draws one of its sub-meshes through `material`, as a command buffer asks.
    virtual void DrawWith(Material& material, int subMesh, int pass) = 0;

    /// The enabled renderers of active objects, in the order they were enabled.
    static const std::vector<Renderer*>& Enabled();

protected:
    /// A class that overrides these calls them too: they enter and leave the list of
    /// `Enabled`.
    void OnEnable() override;
    void OnDisable() override;

private:
    PropertySheet block;
};

/// Holds the mesh that a mesh renderer on the same object draws.
class MeshFilter final : public Component {
public:
    Ref<Mesh> mesh;
};

/// Draws its object's mesh: material i draws sub-mesh `firstSubMesh` + i, every pass.
class MeshRenderer final : public Renderer {
public:
    int firstSubMesh = 0;

    void Draw(Batch& batch) override;
    void DrawWith(Material& material, int subMesh, int pass) override;
    Bounds WorldBounds() const override;
};

/// Draws a sprite as a quad around its pivot, a world unit for each `pixelsPerUnit` pixels. Sprites
/// of one texture and material that follow each other share a draw call.
class SpriteRenderer final : public Renderer {
public:
    Ref<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    void Draw(Batch& batch) override;
    void DrawWith(Material& material, int subMesh, int pass) override;
    Bounds WorldBounds() const override;

    /// The material of sprites that have none: "Engine/Sprite".
    static Material& DefaultMaterial();

private:
    void Corners(Vertex (&corners)[4]) const;
};

}  // namespace Engine
