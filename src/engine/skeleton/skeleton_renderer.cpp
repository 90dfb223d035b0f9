/*
 * Draws a posed skeleton by building a mesh from its slots, and plays animations on it through an
 * `AnimationState`. `SetData` makes the skeleton and its materials, lets `Initialize` set up the
 * playback, then builds the mesh at once. After that `Update` moves the state on and poses the
 * skeleton, while `LateUpdate` rebuilds the mesh from whatever pose it then has.
 */
#include "engine/skeleton/skeleton_renderer.h"

#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/time.h"

namespace Engine {

void SkeletonRenderer::SetData(Ref<SkeletonData> model) {
    data = std::move(model);
    skeleton = data ? Make<Skeleton>(data) : nullptr;
    materials.clear();
    if (data) {
        const Ref<Shader> shader = Shader::Find("Engine/Sprite");
        for (const Ref<Texture>& texture : data->textures) {
            // One material for each texture, in the same order, so a run's texture index also
            // picks its material.
            const Ref<Material> material = Material::Create(shader);
            material->SetMainTexture(texture);
            materials.push_back(material);
        }
    }
    // Runs before the mesh is built, so the first mesh already shows the starting animation's
    // pose.
    Initialize();
    UpdateMesh();
}

void SkeletonRenderer::Awake() {
    if (data && !skeleton) SetData(data);
}

void SkeletonRenderer::LateUpdate() {
    UpdateMesh();
}

void SkeletonRenderer::UpdateMesh() {
    const Ref<MeshFilter> filter = Owner().GetComponent<MeshFilter>();
    const Ref<MeshRenderer> renderer = Owner().GetComponent<MeshRenderer>();
    if (!filter || !renderer) return;
    if (!filter->mesh) filter->mesh = Mesh::Create();
    Mesh& target = *filter->mesh;
    vertices.clear();
    int runCount = 0;
    if (skeleton) {
        skeleton->UpdateWorldTransform();
        const auto& slots = skeleton->Slots();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const Slot& slot = slots[i];
            const SlotData& slotData = data->slots[i];
            const Color color = skeleton->color * slot.color;
            if (slot.attachment < 0 || color.a <= 0) continue;
            const AttachmentData& attachment = slotData.attachments[slot.attachment];
            // Neighbouring slots with one texture share a run, which becomes a submesh. A texture
            // that returns later gets a new run to keep the drawing order: textures 0, 0, 1, 0
            // give three runs, 0, 1 and 0. `runs` keeps its buffers between calls, so `runCount`,
            // not its size, tells how many are in use.
            if (runCount == 0 || runTextures[runCount - 1] != attachment.texture) {
                if (int(runs.size()) <= runCount) runs.emplace_back();
                if (int(runTextures.size()) <= runCount) runTextures.push_back(0);
                runs[runCount].clear();
                runTextures[runCount] = attachment.texture;
                ++runCount;
            }
            const Bone& bone = skeleton->Bones()[slotData.bone];
            // Attachment indices count from the attachment's own first vertex; after one rectangle
            // `first` is 4, and 0, 1, 2 become 4, 5, 6.
            const auto first = std::uint32_t(vertices.size());
            for (std::size_t v = 0; v < attachment.positions.size(); ++v) {
                vertices.push_back(
                    {WithZ(bone.ToSkeleton(attachment.positions[v])), attachment.uvs[v], color});
            }
            for (const std::uint32_t index : attachment.indices) {
                runs[runCount - 1].push_back(first + index);
            }
        }
    }
    target.CopyVertices(vertices);
    if (target.SubMeshCount() != runCount) target.SetSubMeshCount(runCount);
    for (int run = 0; run < runCount; ++run) target.CopyTriangles(runs[run], run);
    auto& shared = renderer->sharedMaterials;
    if (int(shared.size()) != runCount) shared.resize(runCount);
    for (int run = 0; run < runCount; ++run) {
        if (shared[run] != materials[runTextures[run]]) shared[run] = materials[runTextures[run]];
    }
}

void SkeletonAnimation::Initialize() {
    // Dropped before the data is tested, so clearing the data also ends the playback.
    state = nullptr;
    if (!Data()) return;
    state = Make<AnimationState>(Make<AnimationStateData>(Data()));
    if (!animationName.empty()) state->SetAnimation(0, animationName, loop);
    state->Apply(*GetSkeleton());
}

// A file may give the animation's name after the data.
void SkeletonAnimation::Awake() {
    SkeletonRenderer::Awake();
    if (state && !animationName.empty() && !state->GetCurrent(0)) {
        state->SetAnimation(0, animationName, loop);
        state->Apply(*GetSkeleton());
    }
}

void SkeletonAnimation::Update() {
    if (!state) return;
    // This reference keeps the state alive through its own `Update`, even if a listener makes
    // `state` point elsewhere.
    const Ref<AnimationState> playing = state;
    playing->Update(Time::Delta() * timeScale);
    // A listener may have destroyed the model or given it other data.
    if (IsDying() || playing != state) return;
    playing->Apply(*GetSkeleton());
}

}  // namespace Engine
