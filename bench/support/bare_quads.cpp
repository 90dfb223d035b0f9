/*
 * Draws the quads with plain GL calls, to give the engine's drawing a lower bound. `BareQuads`
 * wraps `Draw`, which builds the program, the index buffer and the picture once, then in each
 * timed frame recomputes the vertices, uploads them and draws them with a single call. The context
 * has to exist before the first GL call, and the render target is set before anything is drawn.
 * `QuadPlace` and `QuadPicture` are public, so that other benchmarks can show the same scene.
 */
#include "support/bare_quads.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

#include "engine/base/error.h"
#include "engine/render/context.h"
#include "engine/render/draw.h"
#include "engine/render/render_target.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/render/types.h"

namespace Bench {
namespace {

using namespace Engine;

constexpr int width = screenWidth, height = screenHeight;

// The vertex stage comes first and the fragment stage second, the order by which `Draw` indexes
// them.
const char* const bareShader[] = {
    "#version 300 es\nin vec3 p; in vec2 t; in vec4 c; out vec2 uv; out vec4 tint;\n"
    "uniform mat4 m; void main() { uv = t; tint = c; gl_Position = m * vec4(p, 1.0); }\n",
    "#version 300 es\nprecision highp float; in vec2 uv; in vec4 tint; out vec4 o;\n"
    "uniform sampler2D s; void main() { o = texture(s, uv) * tint; }\n"};

/// The same frames by hand: one buffer of quads, one program, one draw.
void Draw(const std::vector<float>& sides, benchmark::State& state) {
    const int count = int(sides.size());
    Bench::Declare({DeclareRenderTypes});
    Graphics::EnsureContext();
    RenderTarget::Set(RenderTexture::Create(width, height, 24).Get());
    const GLuint program = glCreateProgram();
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const GLuint shader = glCreateShader(stage);
        // The comparison is the index: 0 for the vertex stage, 1 for the fragment stage.
        glShaderSource(shader, 1, &bareShader[stage == GL_FRAGMENT_SHADER], nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // Locations bound by name only take effect at the next link, so these calls must precede it.
    // The numbers match the attribute pointers below.
    glBindAttribLocation(program, 0, "p");
    glBindAttribLocation(program, 1, "t");
    glBindAttribLocation(program, 2, "c");
    glLinkProgram(program);
    const Ref<Texture> texture = QuadPicture();
    GLuint array = 0, buffers[2] = {};
    glGenVertexArrays(1, &array);
    glGenBuffers(2, buffers);
    // The vertex array must be bound first, because it records the index buffer and the attribute
    // pointers set from here on. The `GL_ARRAY_BUFFER` binding is not part of it, which is why the
    // loop binds that buffer again before uploading.
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    std::vector<std::uint32_t> indices;
    for (std::uint32_t q = 0; q < std::uint32_t(count); ++q) {
        // Two triangles share the diagonal from corner 0 to corner 2. Quad 2 starts at vertex 8
        // and gives 8, 9, 10, 8, 10, 11.
        for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
            indices.push_back(q * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * 4), indices.data(),
                 GL_STATIC_DRAW);
    for (GLuint i = 0; i < 3; ++i) glEnableVertexAttribArray(i);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          (void*)offsetof(Vertex, position));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, uv));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, color));
    // One unit is one pixel and the origin is the centre, x from -960 to 960 and y from -540 to
    // 540, as `QuadPlace` counts.
    const Matrix4 projection =
        Graphics::Orthographic(-width / 2.0f, width / 2.0f, -height / 2.0f, height / 2.0f, -1, 1);
    std::vector<Vertex> vertices(count * 4);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < count; ++i) {
            const Vector2 at = QuadPlace(i, frame);
            const float h = sides[i] / 2;
            vertices[i * 4 + 0] = {{at.x - h, at.y - h, 0}, {0, 0}};
            vertices[i * 4 + 1] = {{at.x + h, at.y - h, 0}, {1, 0}};
            vertices[i * 4 + 2] = {{at.x + h, at.y + h, 0}, {1, 1}};
            vertices[i * 4 + 3] = {{at.x - h, at.y + h, 0}, {0, 1}};
        }
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(program);
        glUniformMatrix4fv(glGetUniformLocation(program, "m"), 1, GL_FALSE, projection.m);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture->Bind());
        glEnable(GL_BLEND);
        // Alpha has its own factors so that the target stays opaque: a source alpha of 0.5 over
        // the cleared 1 gives 0.5 + 1 × 0.5 = 1.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindVertexArray(array);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(),
                     GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr);
        // Waits until the GPU is done; otherwise the time would cover little more than queuing the
        // commands.
        glFinish();
    }
    // A floor that draws nothing would make any engine look slow.
    const Bitmap drawn = RenderTarget::Read({0, 0, width, height});
    if (std::ranges::count(drawn.pixels, '\0') > std::ptrdiff_t(drawn.pixels.size() * 3 / 4)) {
        throw Error("the bare quads drew almost nothing");
    }
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &array);
    glDeleteProgram(program);
    RenderTarget::Set(nullptr);
}

}  // namespace

// Each frame moves a quad by 3 in x and 2 in y, and the remainder wraps it round at the edges.
// Quad 1 in frame 1 stands at 40 - 960 = -920 and 55 - 540 = -485. Neither argument may be
// negative, since the remainder would be negative too.
Vector2 QuadPlace(int i, int frame) {
    const float x = float((i * 37 + frame * 3) % width) - width / 2.0f;
    const float y = float((i * 53 + frame * 2) % height) - height / 2.0f;
    return {x, y};
}

Ref<Texture> QuadPicture() {
    const Ref<Texture> texture = Texture::Create(64, 64);
    for (int y = 0; y < 64; ++y) {
        // Dividing by 63, the last index, lets the ramps reach exactly 1 at the far edges.
        for (int x = 0; x < 64; ++x) texture->SetPixel(x, y, {x / 63.0f, y / 63.0f, 0.5f, 1});
    }
    texture->Apply();
    return texture;
}

Run BareQuads(std::vector<float> (*sides)()) {
    // `sides` is called when the benchmark runs, not when the goal is registered, and before the
    // timed loop starts.
    return [sides](benchmark::State& state) { Draw(sides(), state); };
}

}  // namespace Bench
