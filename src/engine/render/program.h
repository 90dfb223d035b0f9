#pragma once

#include <vector>

#include "engine/render/gl.h"
#include "engine/render/shader.h"

namespace Engine {

/// One linked pass of a shader, with the uniforms it declares. Internal to the draw code.
struct Program {
    struct Uniform {
        std::string name;
        GLint location = -1;
        GLenum type = 0;
        int unit = -1;             ///< The texture unit of a sampler.
        bool isTexelSize = false;  ///< `NAME_TexelSize`, of the sampler `name`.
    };

    Gl::Name program;
    std::vector<Uniform> uniforms;

    /// Throws an error with the compiler's log, the shader's file and the pass.
    static Program Link(const Shader& shader, int pass, std::uint32_t keywordMask);
    ~Program();
    Program() = default;
    Program(Program&& other) noexcept
        : program(std::exchange(other.program, {})), uniforms(std::move(other.uniforms)) {}
};

}  // namespace Engine
