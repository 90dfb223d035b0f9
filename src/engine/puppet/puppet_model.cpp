/*
 * Turns puppet data and the current parameter values into scene objects with meshes, and keeps
 * those meshes deformed. Build makes the "Drawables" child with an object for each drawable, and
 * runs on waking and again when data is set after that. The setters store a clamped value and
 * raise `changed`, and LateUpdate then deforms the meshes once, however many values moved since.
 * `values`, `materials` and `renderers` run parallel to the data's parameters, textures and
 * drawables, so one index serves both sides.
 */
#include "engine/puppet/puppet_model.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/render/shader.h"

namespace Engine {

const std::string& PuppetDrawableRenderer::Id() const {
    return model->Data()->drawables.at(index).id;
}

int PuppetDrawableRenderer::Order() const {
    return model->Data()->drawables.at(index).order;
}

void PuppetModel::SetData(Ref<PuppetData> model) {
    data = std::move(model);
    // Before waking only the data is stored, and Awake does the first build from it.
    if (awake) Build();
}

float PuppetModel::GetParameter(std::string_view id) const {
    const int index = data ? data->FindParameter(id) : -1;
    if (index < 0) throw Error("the puppet has no parameter \"{}\"", id);
    return values[index];
}

void PuppetModel::SetParameter(std::string_view id, float value) {
    const int index = data ? data->FindParameter(id) : -1;
    if (index < 0) throw Error("the puppet has no parameter \"{}\"", id);
    SetParameterValue(index, value);
}

void PuppetModel::SetParameterValue(int index, float value) {
    const PuppetParameter& parameter = data->parameters.at(index);
    const float kept = std::clamp(value, parameter.minimum, parameter.maximum);
    // With a range of 0 to 1, 1.5 is kept as 1; if the value already was 1, nothing is marked and
    // the meshes are left as they are.
    if (values[index] == kept) return;
    values[index] = kept;
    changed = true;
}

bool PuppetModel::SetAnimatedValue(std::string_view name, float value) {
    const int index = data ? data->FindParameter(name) : -1;
    // Unlike SetParameter, an unknown name is reported by false and not by an error.
    if (index < 0) return false;
    SetParameterValue(index, value);
    return true;
}

void PuppetModel::Awake() {
    awake = true;
    Build();
}

void PuppetModel::OnDestroy() {
    if (root) root->Destroy();
}

// The drawables live under a child of their own, which a clone of the model copies too: the old
// one is replaced so that a copy does not draw twice.
void PuppetModel::Build() {
    if (root) root->DestroyImmediate();
    if (const Ref<SceneObject> copied = Owner().FindChild("Drawables")) {
        copied->DestroyImmediate();
    }
    renderers.clear();
    materials.clear();
    // Values set earlier are lost in a build: each parameter starts again at its default.
    values.clear();
    if (!data) return;
    for (const PuppetParameter& parameter : data->parameters) {
        values.push_back(parameter.defaultValue);
    }
    const Ref<Shader> shader = Shader::Find("Engine/Sprite");
    for (const Ref<Texture>& texture : data->textures) {
        const Ref<Material> material = Material::Create(shader);
        material->SetMainTexture(texture);
        materials.push_back(material);
    }
    root = SceneObject::Create("Drawables", &Owner());
    for (std::size_t i = 0; i < data->drawables.size(); ++i) {
        const PuppetDrawableData& drawable = data->drawables[i];
        const Ref<SceneObject> object = SceneObject::Create(drawable.id, root.Get());
        const Ref<PuppetDrawableRenderer> renderer = object->AddComponent<PuppetDrawableRenderer>();
        renderer->model = this;
        renderer->index = int(i);
        renderer->mesh = Mesh::Create();
        object->AddComponent<MeshFilter>()->mesh = renderer->mesh;
        renderer->meshRenderer = object->AddComponent<MeshRenderer>();
        // Materials were added in texture order, so the drawable's texture index picks its
        // material directly.
        renderer->meshRenderer->SetMaterial(materials[drawable.texture]);
        renderers.push_back(renderer);
    }
    changed = true;
    ForceUpdateNow();
}

void PuppetModel::LateUpdate() {
    if (changed) ForceUpdateNow();
}

void PuppetModel::ForceUpdateNow() {
    if (!data) return;
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        const PuppetDrawableData& drawable = data->drawables[i];
        const float opacity = data->Deform(int(i), values, scratch);
        vertices.resize(scratch.size());
        for (std::size_t v = 0; v < scratch.size(); ++v) {
            // The opacity goes into the alpha of each vertex, since drawables that share a texture
            // share the material too; PuppetRaycaster reads it back from there.
            vertices[v] = {WithZ(scratch[v]), drawable.uvs[v], Color::White().WithAlpha(opacity)};
        }
        Mesh& mesh = *renderers[i]->mesh;
        mesh.CopyVertices(vertices);
        // The indices do not depend on the parameters, so they are copied only while the mesh has
        // no submesh.
        if (mesh.SubMeshCount() == 0) mesh.CopyTriangles(drawable.indices);
    }
    changed = false;
}

}  // namespace Engine
