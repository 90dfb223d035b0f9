#pragma once

#include "engine/puppet/puppet.h"

namespace Corvane::Storlit {

/// One drawable of a puppet as the drawer draws it. Making one stops its mesh renderer from
/// drawing itself. Two are equal when they stand for the same drawable renderer.
struct Live2DDrawable {
    explicit Live2DDrawable(Engine::Ref<Engine::PuppetDrawableRenderer> renderer);

    Engine::Ref<Engine::PuppetDrawableRenderer> DrawableRenderer;
    Engine::Ref<Engine::Transform> Transform;
    Engine::Ref<Engine::Material> RenderMaterial;  ///< Taken once, when it is made.

    Engine::Ref<Engine::MeshRenderer> MeshRenderer() const {
        return DrawableRenderer->GetMeshRenderer();
    }
    Engine::Ref<Engine::Mesh> Mesh() const { return DrawableRenderer->GetMesh(); }
    Engine::Vector2 Position() const { return Transform->Position().XY(); }
    Engine::Quaternion Rotation() const { return Transform->LocalRotation(); }
    Engine::Vector2 Scale() const { return Transform->LossyScale().XY(); }

    bool operator==(const Live2DDrawable& other) const {
        return DrawableRenderer == other.DrawableRenderer;
    }
};

}  // namespace Corvane::Storlit

template <>
struct std::hash<Corvane::Storlit::Live2DDrawable> {
    std::size_t operator()(const Corvane::Storlit::Live2DDrawable& drawable) const {
        return std::hash<const void*>()(drawable.DrawableRenderer.Get());
    }
};
