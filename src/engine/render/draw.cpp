/*
 * Sends meshes, streamed triangles and quads to GL and manages the clear, clip and viewport around
 * them. A draw makes sure of the context, binds its vertices and then lets `ForEachPass` put each
 * program and its pass state in place before the uniforms are set and the elements drawn. One
 * shared `State` holds the matrices that the draws read, the clip rectangle and the streaming
 * buffers, so `SetViewProjection` has to come before the draws it is meant for.
 */
#include "engine/render/draw.h"

#include "engine/base/global.h"
#include "engine/render/pass_state.h"
#include "engine/render/render_target.h"
#include "engine/render/render_texture.h"

namespace Engine::Graphics {
namespace {

struct State {
    Ref<Material> blit;
    Detail::Matrices matrices;
    std::optional<Rect> clip;
    // Both arrays read `streamVertices`; they differ only in the index buffer that they carry.
    GLuint streamArray = 0, streamVertices = 0, streamIndices = 0;
    GLuint quadArray = 0, quadIndices = 0;
    // The number of quads whose indices `quadIndices` already holds.
    std::size_t quadCapacity = 0;
    std::uint64_t generation = 0;
};

State& state = Global<State>();

/// Runs `draw` once for each pass that is asked for and compiles.
template <class Draw>
void ForEachPass(Material& material, int pass, const Draw& draw) {
    if (!material.shader) return;
    Shader& shader = *material.shader;
    const std::uint32_t mask = material.KeywordMask();
    // With 3 passes, -1 runs 0 to 2. A pass of 5 gives first 5 and last 2, so the loop does not
    // run and nothing is drawn.
    const int first = pass < 0 ? 0 : pass;
    const int last = pass < 0 ? shader.PassCount() - 1 : std::min(pass, shader.PassCount() - 1);
    for (int index = first; index <= last; ++index) {
        Program* program = shader.Use(index, mask);
        if (!program) continue;
        // GL sets uniforms on the program in use, so this has to come before `draw`.
        glUseProgram(program->program.id);
        Detail::ApplyPassState(shader.GetPass(index));
        draw(*program);
        CountDrawCall();
    }
}

GLuint MakeArray(GLuint vertices, GLuint indices) {
    GLuint array = 0;
    glGenVertexArrays(1, &array);
    // Bound before the buffers because a vertex array records its index buffer and attribute
    // pointers. Binding the array later brings them all back.
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    const auto stride = GLsizei(sizeof(Vertex));
    for (GLuint i = 0; i < 3; ++i) glEnableVertexAttribArray(i);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Vertex, position));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Vertex, uv));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Vertex, color));
    return array;
}

/// Binds the streamed vertices with the streamed indices, or with those of `quads` quads, which
/// are made once and kept.
void BindStream(std::size_t quads = 0) {
    // Names from an ended context mean nothing in the next one, so all of them are made again. The
    // capacity goes back to 0 because the new index buffer is empty.
    if (state.generation != ContextGeneration() || !state.streamArray) {
        glGenBuffers(1, &state.streamVertices);
        glGenBuffers(1, &state.streamIndices);
        glGenBuffers(1, &state.quadIndices);
        state.streamArray = MakeArray(state.streamVertices, state.streamIndices);
        state.quadArray = MakeArray(state.streamVertices, state.quadIndices);
        state.quadCapacity = 0;
        state.generation = ContextGeneration();
    }
    glBindVertexArray(quads ? state.quadArray : state.streamArray);
    // The GL_ARRAY_BUFFER binding is not part of a vertex array, and the caller's upload goes to
    // whatever is bound there.
    glBindBuffer(GL_ARRAY_BUFFER, state.streamVertices);
    if (quads <= state.quadCapacity) return;
    // At least doubles, so slowly growing batches seldom upload again: from a capacity of 100, a
    // draw of 101 quads makes room for 200. The quad array is bound here, so the upload below
    // fills its index buffer.
    state.quadCapacity = std::max(quads, state.quadCapacity * 2);
    std::vector<std::uint32_t> indices;
    indices.reserve(state.quadCapacity * 6);
    for (std::uint32_t quad = 0; quad < state.quadCapacity; ++quad) {
        // Two triangles that share the diagonal between corners 0 and 2; quad 1 gives 4, 5, 6, 4,
        // 6, 7.
        for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
            indices.push_back(quad * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * 4), indices.data(),
                 GL_STATIC_DRAW);
}

}  // namespace

Matrix4 Orthographic(float left, float right, float bottom, float top, float near, float far) {
    // A side of no length counts as 1, which avoids a division by zero.
    const auto Scale = [](double low, double high) { return high != low ? high - low : 1.0; };
    const double width = Scale(left, right), height = Scale(bottom, top), depth = Scale(near, far);
    Matrix4 p;
    // For left 0 and right 800, the scale is 0.0025 and the offset `m[12]` is -1, so x 0 lands on
    // -1 and x 800 on 1.
    p.m[0] = float(2 / width);
    p.m[5] = float(2 / height);
    p.m[10] = float(-2 / depth);
    p.m[12] = float(-(double(right) + left) / width);
    p.m[13] = float(-(double(top) + bottom) / height);
    p.m[14] = float(-(double(far) + near) / depth);
    return p;
}

void SetViewProjection(const Matrix4& view, const Matrix4& projection) {
    state.matrices = {view, projection, projection * view};
}

const Matrix4& View() {
    return state.matrices.view;
}

const Matrix4& Projection() {
    return state.matrices.projection;
}

void DrawMesh(Mesh& mesh, int subMesh, const Matrix4& model, Material& material, int pass,
              const PropertySheet* block) {
    EnsureContext();
    // Leaves the mesh's vertex array bound for the draws below. The range counts indices, and an
    // empty or unknown sub-mesh has a count of 0.
    const auto range = mesh.Bind(subMesh);
    const auto count = range.second;
    const auto start = range.first;
    if (count == 0) return;
    ForEachPass(material, pass, [&](Program& program) {
        Detail::SetUniforms(program, model, state.matrices, material, block, nullptr);
        // GL wants the start in bytes, at 4 for each index: a start of 36 becomes an offset of
        // 144.
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(std::uintptr_t(start) * 4));
    });
    Gl::Check("DrawMesh");
}

void DrawTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                   Material& material, Texture* mainTexture, int pass, const PropertySheet* block) {
    if (indices.empty()) return;
    EnsureContext();
    // Comes before the uploads, which go into the buffers that it binds.
    BindStream();
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
    static const Matrix4 identity;
    ForEachPass(material, pass, [&](Program& program) {
        Detail::SetUniforms(program, identity, state.matrices, material, block, mainTexture);
        glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr);
    });
    Gl::Check("DrawTriangles");
}

void DrawQuads(std::span<const Vertex> vertices, Material& material, Texture* mainTexture, int pass,
               const PropertySheet* block) {
    // Corners after the last whole quad are left out: 10 vertices draw 2 quads, with 12 indices.
    const std::size_t quads = vertices.size() / 4;
    if (quads == 0) return;
    EnsureContext();
    BindStream(quads);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(quads * 4 * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    static const Matrix4 identity;
    ForEachPass(material, pass, [&](Program& program) {
        Detail::SetUniforms(program, identity, state.matrices, material, block, mainTexture);
        glDrawElements(GL_TRIANGLES, GLsizei(quads * 6), GL_UNSIGNED_INT, nullptr);
    });
    Gl::Check("DrawQuads");
}

void Blit(Texture* source, RenderTexture* target, Material* material, int pass) {
    EnsureContext();
    if (!material) {
        if (!state.blit) state.blit = Material::Create(Shader::Find("Engine/Copy"));
        material = state.blit.Get();
    }
    RenderTarget::Set(target);
    // The matrices are shared with the draws that follow the blit, so they are kept and put back.
    const Detail::Matrices before = state.matrices;
    // Under identity matrices the corners of the quad are already clip coordinates, and -1 to 1
    // covers the viewport.
    SetViewProjection({}, {});
    const Vertex quad[] = {
        {{-1, -1, 0}, {0, 0}}, {{1, -1, 0}, {1, 0}}, {{1, 1, 0}, {1, 1}}, {{-1, 1, 0}, {0, 1}}};
    const std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(quad, indices, *material, source ? source : &Detail::WhiteTexture(), pass);
    state.matrices = before;
}

void Clear(bool depth, bool color, Color background) {
    EnsureContext();
    GLbitfield mask = 0;
    if (color) {
        glClearColor(Clamp01(background.r), Clamp01(background.g), Clamp01(background.b),
                     Clamp01(background.a));
        // `glClear` obeys the write masks, so a pass that turned colour writes off would otherwise
        // stop the clear. The depth mask below is set for the same reason.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        glDepthMask(GL_TRUE);
        glClearDepthf(1);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    // A clear of the whole target is much faster than a scissored one on some drivers.
    const Rect viewport = GetViewport();
    const bool whole = viewport == Rect{0, 0, float(RenderTarget::ActiveWidth()),
                                        float(RenderTarget::ActiveHeight())};
    if (whole) {
        glDisable(GL_SCISSOR_TEST);
    } else {
        // `glClear` ignores the viewport but obeys the scissor, so a partial viewport is passed on
        // as the scissor box.
        glEnable(GL_SCISSOR_TEST);
        glScissor(GLint(viewport.x), GLint(viewport.y), GLsizei(viewport.width),
                  GLsizei(viewport.height));
    }
    if (mask) glClear(mask);
    // The clear has changed the scissor state, so the clip in force is applied again.
    SetClip(state.clip);
}

void SetClip(std::optional<Rect> pixels) {
    EnsureContext();
    state.clip = pixels;
    if (!pixels) return glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    const int left = RoundToInt(pixels->x), bottom = RoundToInt(pixels->y);
    // Rounds both edges and takes their difference, so that clips side by side meet without a gap.
    // For x 0.4 and width 10.2 the edges are 0 and 11, and a neighbour that begins at 10.6 also
    // starts at 11. A negative size becomes 0, since GL refuses one.
    glScissor(left, bottom, std::max(RoundToInt(double(pixels->x) + pixels->width) - left, 0),
              std::max(RoundToInt(double(pixels->y) + pixels->height) - bottom, 0));
}

void SetViewport(Rect pixels) {
    glViewport(RoundToInt(pixels.x), RoundToInt(pixels.y), RoundToInt(pixels.width),
               RoundToInt(pixels.height));
}

Rect GetViewport() {
    EnsureContext();
    GLint viewport[4];
    // Asked of GL and not of a stored copy, so it holds whoever set the viewport last.
    glGetIntegerv(GL_VIEWPORT, viewport);
    return {float(viewport[0]), float(viewport[1]), float(viewport[2]), float(viewport[3])};
}

}  // namespace Engine::Graphics
