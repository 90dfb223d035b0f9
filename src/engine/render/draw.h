#pragma once

#include <optional>
#include <span>

#include "engine/render/context.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine {
class RenderTexture;
}

/// Draw calls into the active render target, for cameras, command buffers, batches and the
/// toolkit. Each throws on a GL failure; a pass that cannot be compiled draws nothing (its error
/// is logged once). Main thread only.
namespace Engine::Graphics {

/// A projection that maps the box to the clip cube, worked in double precision so that the
/// largest floats may serve as near and far.
Matrix4 Orthographic(float left, float right, float bottom, float top, float near, float far);

/// The matrices of the draws that follow; cameras and command buffers set them.
void SetViewProjection(const Matrix4& view, const Matrix4& projection);
const Matrix4& View();
const Matrix4& Projection();

/// One sub-mesh through one pass of `material`, or through each pass in order when `pass` is
/// -1. `block` overrides the material's values.
void DrawMesh(Mesh& mesh, int subMesh, const Matrix4& model, Material& material, int pass = -1,
              const PropertySheet* block = nullptr);

/// Triangles from memory, in world space. `mainTexture` stands for the material's "_MainTex"
/// when it is given. One draw call for each pass.
void DrawTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                   Material& material, Texture* mainTexture, int pass = -1,
                   const PropertySheet* block = nullptr);

/// Quads from memory, four corners each, counter-clockwise from the lower left.
void DrawQuads(std::span<const Vertex> vertices, Material& material, Texture* mainTexture,
               int pass = -1, const PropertySheet* block = nullptr);

/// Draws `source` over the whole of `target` (the screen when it is null) through `material`
/// ("Engine/Copy" when it is null) as its "_MainTex". Leaves `target` active.
void Blit(Texture* source, RenderTexture* target, Material* material = nullptr, int pass = 0);

/// Keeps the draws that follow inside `pixels` of the active target, as masks need; nothing
/// keeps them to all of it. A new target or viewport does not change it.
void SetClip(std::optional<Rect> pixels);

/// Clears the active target within the viewport.
void Clear(bool depth, bool color, Color background);
/// In pixels of the active target.
void SetViewport(Rect pixels);
Rect GetViewport();

}  // namespace Engine::Graphics
