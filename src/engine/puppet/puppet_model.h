#pragma once

#include "engine/motion/animation_clip.h"
#include "engine/puppet/puppet_data.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Engine {

class PuppetModel;

/// The part of a puppet that draws one drawable: its object, under the model's "Drawables", holds
/// a mesh filter and a mesh renderer of the drawable's deformed mesh, in the drawable's own space.
class PuppetDrawableRenderer final : public Component {
public:
    /// Null once the model is gone.
    Ref<PuppetModel> Model() const { return model; }
    int Index() const { return index; }
    const std::string& Id() const;
    Ref<MeshRenderer> GetMeshRenderer() const { return meshRenderer; }
    Ref<Mesh> GetMesh() const { return mesh; }
    /// The drawable's order in the file; the render controller sorts by it.
    int Order() const;

private:
    friend class PuppetModel;

    Ref<PuppetModel> model;
    int index = 0;
    Ref<MeshRenderer> meshRenderer;
    Ref<Mesh> mesh;
};

/// Plays a puppet: it keeps the value of each parameter and deforms the drawables' meshes by them
/// before its object is drawn. The animator drives parameters by their id, as the property of a
/// curve on this component. Main thread only.
class PuppetModel final : public Behaviour, public AnimatedValues {
public:
    /// Setting it after the model has woken builds the drawables again.
    Ref<PuppetData> Data() const { return data; }
    void SetData(Ref<PuppetData> model);

    /// Throws for an id that the model lacks; a value is kept within the parameter's range.
    float GetParameter(std::string_view id) const;
    void SetParameter(std::string_view id, float value);
    void SetParameterValue(int index, float value);
    bool SetAnimatedValue(std::string_view name, float value) override;

    /// Deforms the meshes now instead of before the next draw.
    void ForceUpdateNow();

    /// One for each drawable, in the order of the file.
    const std::vector<Ref<PuppetDrawableRenderer>>& Renderers() const { return renderers; }
    /// One for each texture of the model; the drawables of a texture share it.
    const std::vector<Ref<Material>>& Materials() const { return materials; }

private:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void Build();

    Ref<PuppetData> data;
    std::vector<float> values;
    std::vector<Ref<PuppetDrawableRenderer>> renderers;
    std::vector<Ref<Material>> materials;
    Ref<SceneObject> root;
    bool awake = false;
    bool changed = true;
    std::vector<Vector2> scratch;
    std::vector<Vertex> vertices;
};

}  // namespace Engine
