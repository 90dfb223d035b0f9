#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/behaviour.h"
#include "engine/skeleton/animation_state.h"

namespace Engine {

class MeshRenderer;

/// Draws a skeleton through the mesh renderer of its object: before each draw it fills the mesh
/// filter's mesh with the slots' attachments, in the order of the slots, one sub-mesh for each run
/// of slots that share a texture, and gives the renderer one material for each. A frame whose
/// sizes are those of the last allocates nothing. Main thread only.
class SkeletonRenderer : public Behaviour {
public:
    /// Setting it makes a new skeleton in the setup pose.
    Ref<SkeletonData> Data() const { return data; }
    void SetData(Ref<SkeletonData> model);
    /// Null until it has data.
    Ref<Skeleton> GetSkeleton() const { return skeleton; }
    /// One for each texture of the skeleton.
    const std::vector<Ref<Material>>& Materials() const { return materials; }

    /// Fills the mesh now from the skeleton's pose.
    void UpdateMesh();

protected:
    void Awake() override;
    /// For a class that plays the skeleton: called when the data is set.
    virtual void Initialize() {}

private:
    void LateUpdate() override;

    Ref<SkeletonData> data;
    Ref<Skeleton> skeleton;
    std::vector<Ref<Material>> materials;
    Ref<Mesh> mesh;
    std::vector<Vertex> vertices;
    std::vector<std::vector<std::uint32_t>> runs;
    std::vector<int> runTextures;
};

/// Plays its skeleton by an animation state, on game time scaled by `timeScale`. When it wakes
/// with `animationName` set, it plays that on track 0.
class SkeletonAnimation final : public SkeletonRenderer {
public:
    std::string animationName;
    bool loop = true;
    float timeScale = 1;

    /// Null until it has data.
    Ref<AnimationState> State() const { return state; }

private:
    void Awake() override;
    void Initialize() override;
    void Update() override;

    Ref<AnimationState> state;
};

}  // namespace Engine
