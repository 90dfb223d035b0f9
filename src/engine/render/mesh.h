#pragma once

#include <span>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/maths.h"

namespace Engine {

/// What a vertex carries to the shaders.
struct Vertex {
    Vector3 position;
    Vector2 uv;
    Color color = Color::White();
};

/// An axis-aligned box.
struct Bounds {
    Vector3 min, max;

    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
    /// The box that also holds `point`.
    Bounds With(Vector3 point) const;
    /// The box around this one after `matrix` has moved its corners.
    Bounds Transformed(const Matrix4& matrix) const;
};

/// Triangles in sub-meshes that share one list of vertices. Changes reach GL at the next draw.
/// Main thread only.
class Mesh final : public Asset {
public:
    static Ref<Mesh> Create() { return new Mesh(); }
    ~Mesh() override;

    /// A uv or colour list shorter than the positions leaves (0, 0) and white for the rest; a
    /// longer one throws, changing nothing.
    void SetVertices(std::vector<Vector3> positions);
    void SetUvs(std::vector<Vector2> uvs);
    void SetColors(std::vector<Color> colors);
    void SetVertices(std::vector<Vertex> list);
    /// Copies into the memory that the mesh has, so that a mesh remade each frame allocates
    /// nothing once it has reached its size.
    void CopyVertices(std::span<const Vertex> list);
    const std::vector<Vertex>& Vertices() const { return vertices; }
    int VertexCount() const { return int(vertices.size()); }

    /// Three indices a triangle. Throws, changing nothing, for an index past the vertices or a
    /// count that is no multiple of three. A sub-mesh past the last adds empty ones before it.
    void SetTriangles(const std::vector<int>& indices, int subMesh = 0);
    /// The same from memory, reusing the sub-mesh's own.
    void CopyTriangles(std::span<const std::uint32_t> indices, int subMesh = 0);
    std::vector<int> GetTriangles(int subMesh = 0) const;
    int SubMeshCount() const { return int(subMeshes.size()); }
    void SetSubMeshCount(int count);

    void Clear();
    Bounds GetBounds() const { return bounds; }

    /// Binds the vertex array, sending changes first; gives the first index and the count of
    /// the sub-mesh. Needs the context.
    std::pair<int, int> Bind(int subMesh);

private:
    template <class Index>
    void AssignTriangles(std::span<const Index> indices, int subMesh);
    Mesh() = default;
    void Changed();
    /// Throws for a list of `count` `what` longer than the vertices.
    void RefuseMore(std::size_t count, std::string_view what) const;

    std::vector<Vertex> vertices;
    std::vector<std::vector<std::uint32_t>> subMeshes;
    Bounds bounds;
    bool dirty = true;
    std::uint32_t vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    std::uint64_t generation = 0;
    std::vector<int> starts;
    std::vector<std::uint32_t> packed;  ///< The sub-meshes as GL takes them, kept for reuse.
};

}  // namespace Engine
