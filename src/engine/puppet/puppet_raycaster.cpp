/*
 * Tests a ray against the deformed meshes of a puppet and fills the caller's list with sorted
 * hits. Each drawable that shows has the ray moved into its own space and cut with the plane z =
 * 0, and the point found is checked against the triangles. Vertices come from the live mesh and
 * indices from the puppet data, so both must belong to the same drawable.
 */
#include "engine/puppet/puppet_raycaster.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Where the ray, in the drawable's space, meets its plane z = 0; nothing when it runs along it.
std::optional<float> PlaneDistance(const Ray& local) {
    if (std::abs(local.direction.z) < 1e-12f) return std::nullopt;
    return -local.origin.z / local.direction.z;
}

// Each cross product tells on which side of an edge the point lies; equal signs mean inside, for
// either winding, and 0 on an edge counts. For (0,0), (4,0), (0,4), the point (1,1) gives 4, 8, 4
// and is inside, while (5,5) gives 20, -24, 20 and is not.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    const auto side = [](Vector2 from, Vector2 to, Vector2 point) {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    };
    const float ab = side(a, b, p), bc = side(b, c, p), ca = side(c, a, p);
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

bool OnMesh(const Mesh& mesh, std::span<const std::uint32_t> indices, Vector2 point) {
    const auto& vertices = mesh.Vertices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (InTriangle(point, vertices[indices[i]].position.XY(),
                       vertices[indices[i + 1]].position.XY(),
                       vertices[indices[i + 2]].position.XY())) {
            return true;
        }
    }
    return false;
}

}  // namespace

int PuppetRaycaster::Raycast(const Ray& ray, std::span<PuppetHit> hits, float maxDistance) const {
    const Ref<PuppetModel> model = Owner().GetComponent<PuppetModel>();
    if (!model || !model->Data() || hits.empty()) return 0;
    int count = 0;
    for (const Ref<PuppetDrawableRenderer>& drawable : model->Renderers()) {
        const Ref<MeshRenderer> renderer = drawable->GetMeshRenderer();
        if (!renderer || !renderer->IsActiveAndEnabled()) continue;
        const Mesh& mesh = *drawable->GetMesh();
        // The count is checked first because vertex 0 is read next; its alpha speaks for the whole
        // mesh, as the model gives all vertices one opacity.
        if (mesh.VertexCount() == 0 || mesh.Vertices()[0].color.a <= 0) continue;
        const Matrix4 toLocal = drawable->GetTransform().WorldToLocal();
        const Ray local{toLocal.TransformPoint(ray.origin), toLocal.TransformVector(ray.direction)};
        const std::optional<float> along = PlaneDistance(local);
        // A negative distance means that the plane lies behind the ray's origin.
        if (!along || *along < 0) continue;
        const Vector3 point = local.At(*along);
        const std::vector<std::uint32_t>& indices =
            model->Data()->drawables[drawable->Index()].indices;
        if (!OnMesh(mesh, indices, point.XY())) continue;
        const Vector3 world = drawable->GetTransform().TransformPoint(point);
        // Measured in world space, so that drawables with differently scaled transforms can be
        // compared.
        const float distance = Length(world - ray.origin);
        if (distance > maxDistance) continue;
        const PuppetHit hit{drawable, distance, point, world};
        // Kept sorted by distance, and at one distance what is drawn later first, as it is on
        // top; the farthest falls off the end when there is no room.
        const auto before = [&](const PuppetHit& other) {
            if (other.distance != distance) return distance < other.distance;
            return renderer->sortingOrder > other.drawable->GetMeshRenderer()->sortingOrder;
        };
        int at = count;
        while (at > 0 && before(hits[at - 1])) --at;
        // With room for two and hits at 3 and 7, a new one at 5 gets place 1 and replaces 7, while
        // one at 9 gets place 2 and is dropped here.
        if (at >= int(hits.size())) continue;
        const int last = std::min(count, int(hits.size()) - 1);
        for (int i = last; i > at; --i) hits[i] = hits[i - 1];
        hits[at] = hit;
        count = std::min(count + 1, int(hits.size()));
    }
    return count;
}

}  // namespace Engine
