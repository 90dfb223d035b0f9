/*
 * Keeps vertices and triangle lists in memory and uploads them to GL when the mesh is next bound.
 * The setters end in `Changed`, which marks the data dirty and works out the bounds anew. `Bind`
 * makes the GL objects if need be, uploads dirty data and returns the index range of one sub-mesh.
 * Vertices have to be given first, because uvs, colours and indices are checked against their
 * count.
 */
#include "engine/render/mesh.h"

#include "engine/base/error.h"
#include "engine/render/gl.h"

namespace Engine {

Bounds Bounds::With(Vector3 point) const {
    Bounds grown = *this;
    for (int axis = 0; axis < 3; ++axis) {
        grown.min[axis] = std::min(grown.min[axis], point[axis]);
        grown.max[axis] = std::max(grown.max[axis], point[axis]);
    }
    return grown;
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    const Vector3 first = matrix.TransformPoint(min);
    Bounds moved{first, first};
    // The bits of `corner` choose max or min for each axis: 5 takes max x, min y and max z. Corner
    // 0 is `min`, which began the box. After a rotation the result encloses the turned box, so it
    // can be larger than the shape inside.
    for (int corner = 1; corner < 8; ++corner) {
        moved = moved.With(matrix.TransformPoint(
            {corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z}));
    }
    return moved;
}

Mesh::~Mesh() {
    // After its context has ended, the same numbers may name objects of a newer one, so they are
    // not deleted then.
    if (generation != Graphics::ContextGeneration() || !vertexArray) return;
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void Mesh::SetVertices(std::vector<Vector3> positions) {
    // Vertices that stay keep their uv and colour; only the positions are replaced.
    vertices.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) vertices[i].position = positions[i];
    Changed();
}

void Mesh::SetUvs(std::vector<Vector2> uvs) {
    RefuseMore(uvs.size(), "uvs");
    // Visits every vertex, so a shorter list leaves no old uvs behind: with 3 uvs for 4 vertices,
    // the last gets the default one.
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].uv = i < uvs.size() ? uvs[i] : Vector2{};
    }
    Changed();
}

void Mesh::SetColors(std::vector<Color> colors) {
    RefuseMore(colors.size(), "colours");
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].color = i < colors.size() ? colors[i] : Color::White();
    }
    Changed();
}

void Mesh::RefuseMore(std::size_t count, std::string_view what) const {
    if (count > vertices.size()) {
        throw Error("{} takes no {} {} for its {} vertices: give the vertices first", ToString(),
                    count, what, vertices.size());
    }
}

void Mesh::SetVertices(std::vector<Vertex> list) {
    vertices = std::move(list);
    Changed();
}

void Mesh::CopyVertices(std::span<const Vertex> list) {
    vertices.assign(list.begin(), list.end());
    Changed();
}

void Mesh::CopyTriangles(std::span<const std::uint32_t> indices, int subMesh) {
    AssignTriangles(indices, subMesh);
}

void Mesh::SetTriangles(const std::vector<int>& indices, int subMesh) {
    AssignTriangles(std::span<const int>(indices), subMesh);
}

template <class Index>
void Mesh::AssignTriangles(std::span<const Index> indices, int subMesh) {
    // All checks come before the first change, so a refused list leaves the mesh as it was.
    if (subMesh < 0 || subMesh > 255) throw Error("no sub-mesh {}: 0 to 255", subMesh);
    if (indices.size() % 3 != 0) throw Error("{} indices make no whole triangles", indices.size());
    for (const Index index : indices) {
        // In 64 bits a negative int stays negative and a large unsigned index stays large, so one
        // test serves both index types.
        if (std::int64_t(index) < 0 || std::int64_t(index) >= VertexCount()) {
            throw Error("index {} of a mesh with {} vertices", index, VertexCount());
        }
    }
    // Sub-meshes in between appear empty: giving triangles to number 2 of a mesh without any also
    // makes 0 and 1.
    if (subMesh >= SubMeshCount()) subMeshes.resize(subMesh + 1);
    subMeshes[subMesh].assign(indices.begin(), indices.end());
    Changed();
}

std::vector<int> Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= SubMeshCount()) return {};
    return {subMeshes[subMesh].begin(), subMeshes[subMesh].end()};
}

void Mesh::SetSubMeshCount(int count) {
    // A lower count drops the last sub-meshes with their triangles. The limit of 256 fits the
    // highest number that `AssignTriangles` takes, 255.
    subMeshes.resize(Clamp(count, 0, 256));
    Changed();
}

void Mesh::Clear() {
    vertices.clear();
    subMeshes.clear();
    Changed();
}

void Mesh::Changed() {
    dirty = true;
    bounds = {};
    if (vertices.empty()) return;
    // Starts from the first vertex, so that the reset box takes no part in the result.
    bounds = {vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) bounds = bounds.With(vertex.position);
}

std::pair<int, int> Mesh::Bind(int subMesh) {
    Graphics::EnsureContext();
    if (generation != Graphics::ContextGeneration() || !vertexArray) {
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
        generation = Graphics::ContextGeneration();
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        const auto stride = GLsizei(sizeof(Vertex));
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Vertex, position));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Vertex, uv));
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Vertex, color));
        // The new buffers are empty, so the data goes up again even if the mesh has not changed.
        dirty = true;
    }
    glBindVertexArray(vertexArray);
    if (dirty) {
        // Only the vertex buffer needs binding again; the index buffer comes with the vertex
        // array.
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(),
                     GL_STATIC_DRAW);
        packed.clear();
        starts.clear();
        for (const auto& indices : subMeshes) {
            // All sub-meshes share one index buffer, end to end. With 6 and 3 indices they start
            // at 0 and 6, and `Bind(1)` returns {6, 3}.
            starts.push_back(int(packed.size()));
            packed.insert(packed.end(), indices.begin(), indices.end());
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(packed.size() * 4), packed.data(),
                     GL_STATIC_DRAW);
        dirty = false;
    }
    // An unknown sub-mesh gives a count of 0, which `DrawMesh` takes as nothing to draw.
    if (subMesh < 0 || subMesh >= SubMeshCount()) return {0, 0};
    return {starts[subMesh], int(subMeshes[subMesh].size())};
}

}  // namespace Engine
