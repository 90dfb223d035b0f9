#pragma once

#include "engine/render/material.h"
#include "engine/render/program.h"

// The state of one draw: a pass's blending, culling and depth, and its program's uniforms.
namespace Engine::Detail {

struct Matrices {
    Matrix4 view, projection, viewProjection;
};

/// The texture of samplers that nothing sets.
Texture& WhiteTexture();

/// Sets every uniform of `program`, the values coming from `block`, then `material`, then the
/// globals; `mainTexture` stands for "_MainTex" when it is given.
void SetUniforms(Program& program, const Matrix4& model, const Matrices& matrices,
                 const Material& material, const PropertySheet* block, Texture* mainTexture);

void ApplyPassState(const Shader::Pass& pass);

}  // namespace Engine::Detail
