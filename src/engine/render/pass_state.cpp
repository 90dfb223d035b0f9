/*
 * Puts GL into the state that one draw needs. SetUniforms walks the uniforms found when the
 * program was linked and takes matrices from its arguments and other values by name, through
 * Lookup or TextureOf. A name that no sheet holds falls back to white or zero. ApplyPassState
 * turns a pass's settings into GL calls, setting each switch both ways so that nothing depends on
 * the draw before.
 */
#include "engine/render/pass_state.h"

#include "engine/base/global.h"

namespace Engine::Detail {
namespace {

// The first sheet with an entry of that name wins, whatever the entry holds: a block's null
// texture hides the material's.
const PropertySheet::Entry* Lookup(const std::string& name, const Material& material,
                                   const PropertySheet* block) {
    const PropertySheet::Entry* entry = block ? block->Find(name) : nullptr;
    if (!entry) entry = material.properties.Find(name);
    if (!entry) entry = GlobalProperties::Sheet().Find(name);
    return entry;
}

Texture& TextureOf(const std::string& name, const Material& material, const PropertySheet* block,
                   Texture* mainTexture) {
    if (mainTexture && name == "_MainTex") return *mainTexture;
    const PropertySheet::Entry* entry = Lookup(name, material, block);
    return entry && entry->texture ? *entry->texture : WhiteTexture();
}

}  // namespace

Texture& WhiteTexture() {
    struct White {
        Ref<Texture> texture;
    };
    Ref<Texture>& white = Global<White>().texture;
    if (!white) {
        white = Texture::FromBitmap({1, 1, std::string(4, '\xff')});
        white->name = "White";
    }
    return *white;
}

// glUniform calls write to the program in use, so the caller must have made `program` current.
void SetUniforms(Program& program, const Matrix4& model, const Matrices& matrices,
                 const Material& material, const PropertySheet* block, Texture* mainTexture) {
    for (const Program::Uniform& uniform : program.uniforms) {
        const GLint at = uniform.location;
        if (uniform.unit >= 0) {
            // Binding acts on the active unit, so the unit is chosen first; Link has already
            // pointed the sampler at it.
            glActiveTexture(GL_TEXTURE0 + uniform.unit);
            TextureOf(uniform.name, material, block, mainTexture).Bind();
            continue;
        }
        if (uniform.isTexelSize) {
            const Texture& texture = TextureOf(uniform.name, material, block, mainTexture);
            const float w = float(texture.Width()), h = float(texture.Height());
            // A texture of 4 × 2 gives (0.25, 0.5, 4, 2).
            glUniform4f(at, 1 / w, 1 / h, w, h);
            continue;
        }
        const std::string& name = uniform.name;
        if (name == "u_model") {
            glUniformMatrix4fv(at, 1, GL_FALSE, model.m);
        } else if (name == "u_view") {
            glUniformMatrix4fv(at, 1, GL_FALSE, matrices.view.m);
        } else if (name == "u_projection") {
            glUniformMatrix4fv(at, 1, GL_FALSE, matrices.projection.m);
        } else if (name == "u_viewProjection") {
            glUniformMatrix4fv(at, 1, GL_FALSE, matrices.viewProjection.m);
        } else if (name == "u_modelViewProjection") {
            glUniformMatrix4fv(at, 1, GL_FALSE, (matrices.viewProjection * model).m);
        } else {
            const PropertySheet::Entry* entry = Lookup(name, material, block);
            static const float zero[16] = {};
            static const float white[4] = {1, 1, 1, 1};
            // Sixteen zeros cover the largest type below, a matrix; an unset "_Color" is white, as
            // in PropertySheet::GetColor.
            const float* v = entry ? entry->values : name == "_Color" ? white : zero;
            switch (uniform.type) {
                case GL_FLOAT: glUniform1f(at, v[0]); break;
                case GL_INT:
                case GL_BOOL: glUniform1i(at, GLint(v[0])); break;
                case GL_FLOAT_VEC2: glUniform2fv(at, 1, v); break;
                case GL_FLOAT_VEC3: glUniform3fv(at, 1, v); break;
                case GL_FLOAT_VEC4: glUniform4fv(at, 1, v); break;
                case GL_FLOAT_MAT4: glUniformMatrix4fv(at, 1, GL_FALSE, v); break;
                default: break;
            }
        }
    }
}

void ApplyPassState(const Shader::Pass& pass) {
    if (pass.blend == BlendMode::Off) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        switch (pass.blend) {
            case BlendMode::Alpha:
                // Alpha has factors of its own: a source alpha of 0.5 over an opaque target gives
                // 0.5 + 1 × 0.5 = 1, where GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75 and leave the
                // target see-through.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                    GL_ONE_MINUS_SRC_ALPHA);
                break;
            case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
            default: glBlendFunc(GL_ONE, GL_ONE); break;
        }
    }
    if (pass.cull == CullMode::Off) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(pass.cull == CullMode::Back ? GL_BACK : GL_FRONT);
    }
    // GL writes no depth while the depth test is off, so a pass that always passes but writes
    // depth keeps the test on with GL_ALWAYS.
    if (pass.depthTest == DepthTest::Always && !pass.depthWrite) {
        glDisable(GL_DEPTH_TEST);
    } else {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(pass.depthTest == DepthTest::Less        ? GL_LESS
                    : pass.depthTest == DepthTest::LessEqual ? GL_LEQUAL
                                                             : GL_ALWAYS);
    }
    glDepthMask(pass.depthWrite ? GL_TRUE : GL_FALSE);
}

}  // namespace Engine::Detail
