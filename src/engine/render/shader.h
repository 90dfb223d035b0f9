#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset.h"

namespace Engine {

enum class BlendMode { Off, Alpha, Premultiplied, Additive };
enum class CullMode { Off, Back, Front };
enum class DepthTest { Always, Less, LessEqual };

/// A program in GLSL ES 3.00 with numbered passes, from one text file:
///
///     #pragma name Sprites/Tinted        (for `Find`; optional)
///     #pragma keywords GRAYSCALE FLIP     (each compiles with `#define` when it is enabled)
///     uniform sampler2D _MainTex;         (what stands before the first `#pass` is shared)
///     #pass Outline                       (pass 0; the name is optional)
///     #pragma blend alpha                 (off, alpha, premultiplied or additive)
///     #ifdef VERTEX ... #endif            (each pass is compiled once as each stage)
///     #ifdef FRAGMENT ... #endif
///
/// Pragmas before the first pass are the defaults of every pass: `blend` (off), `cull` (off,
/// back, front; off), `ztest` (always, less, lequal; always), `zwrite` (on, off; off). Vertices
/// come as `a_position` (vec3), `a_uv` (vec2) and `a_color` (vec4); the draw sets `u_model`,
/// `u_view`, `u_projection`, `u_viewProjection` and `u_modelViewProjection`, and `NAME_TexelSize`
/// (1/w, 1/h, w, h) beside each sampler NAME; each frame sets the global `_Time`, its game time
/// in seconds. What nothing sets is 0, a sampler white and `_Color`
/// white. In a blit, `a_position` is already in clip space and the matrices are the identity. A
/// text without `#pass` is one pass.
///
/// Parsing needs no GL context; compiling happens at the first draw of each pass and keyword set,
/// and a failure is logged once with the file and line and that pass then draws nothing. Main
/// thread only.
class Shader final : public Asset {
public:
    struct Pass {
        std::string name;
        BlendMode blend = BlendMode::Off;
        CullMode cull = CullMode::Off;
        DepthTest depthTest = DepthTest::Always;
        bool depthWrite = false;
        std::string source;  ///< The shared text and the pass's own, with `#line` marks.
    };

    /// Throws an error that gives `origin` (the file) and the line.
    static Ref<Shader> Parse(std::string_view text, std::string origin);

    /// A live shader whose `#pragma name` or asset name is `name`, the built-in ones included
    /// ("Engine/Sprite", "Engine/Unlit", "Engine/Copy"). Null when there is none.
    static Ref<Shader> Find(std::string_view name);

    const std::string& Origin() const { return origin; }
    int PassCount() const { return int(passes.size()); }
    const Pass& GetPass(int index) const { return passes.at(index); }
    const std::vector<std::string>& Keywords() const { return keywords; }

    /// Compiles every pass without keywords now, and throws the first failure. Needs the
    /// context.
    void Compile();

    /// The compiled program of a pass for a set of the declared keywords (bit i for keyword i);
    /// null when it cannot be compiled. For the draw code.
    struct Program* Use(int pass, std::uint32_t keywordMask);

    ~Shader() override;

private:
    Shader() = default;
    struct Variants;

    std::string origin;
    std::string lookupName;
    std::vector<std::string> keywords;
    std::vector<Pass> passes;
    std::unique_ptr<Variants> variants;
};

}  // namespace Engine
