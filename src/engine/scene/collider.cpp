/*
 * Answers ray and overlap queries between balls and boxes in world space. `Raycast` and `Touches`
 * ask `WorldShape` for a fresh shape on each call, then choose the test by whether each shape is a
 * ball. A box is a centre and three half edges, which carry its rotation and scale. Colliders
 * stand in the list of `Physics` while they are enabled.
 */
#include "engine/scene/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/physics.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

bool IsBall(const Shape& shape) {
    // `BoxCollider::WorldShape` leaves `radius` as `Shape` initialises it, so that default has to
    // be negative for a box to count as one.
    return shape.radius >= 0;
}

/// The point of a box nearest to `point`.
Vector3 Nearest(const Shape& box, Vector3 point) {
    const Vector3 offset = point - box.center;
    Vector3 nearest = box.center;
    for (const Vector3& axis : box.axes) {
        const float extent = Dot(axis, axis);
        if (extent <= 0) continue;
        // Dividing by the squared length measures in half edges, where -1 and 1 are the faces. For
        // the half edge (2, 0, 0) and an offset of (3, 0, 0), 6 / 4 = 1.5 is held to 1, and the
        // nearest point lies 2 from the centre.
        const float along = std::clamp(Dot(offset, axis) / extent, -1.0f, 1.0f);
        nearest += axis * along;
    }
    return nearest;
}

/// Half the length of a box's shadow on `axis`.
float Reach(const Shape& box, Vector3 axis) {
    float reach = 0;
    // Half edges (1, 0, 0), (0, 2, 0) and (0, 0, 3) on the axis (1, 1, 0) give 1 + 2 + 0 = 3.
    for (const Vector3& edge : box.axes) reach += std::abs(Dot(edge, axis));
    return reach;
}

/// Separating axes: the faces of both boxes and the crossings of their edges.
bool BoxesTouch(const Shape& a, const Shape& b) {
    const Vector3 between = b.center - a.center;
    auto separates = [&](Vector3 axis) {
        // Parallel edges have a cross product near zero, which gives no direction to test.
        if (Dot(axis, axis) < 1e-12f) return false;
        // The axis need not have unit length, as both sides grow with it alike. Boxes that just
        // meet count as touching.
        return std::abs(Dot(between, axis)) > Reach(a, axis) + Reach(b, axis);
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(a.axes[i]) || separates(b.axes[i])) return false;
        for (int j = 0; j < 3; ++j) {
            if (separates(Cross(a.axes[i], b.axes[j]))) return false;
        }
    }
    return true;
}

std::optional<float> RayOnBall(const Ray& ray, const Shape& ball) {
    const Vector3 direction = Normalized(ray.direction);
    const Vector3 offset = ray.origin - ball.center;
    const float along = Dot(offset, direction);
    const float gap = Dot(offset, offset) - ball.radius * ball.radius;
    // `gap` is positive outside the ball, and a positive `along` means the ray heads away from the
    // centre.
    if (gap > 0 && along > 0) return std::nullopt;
    const float discriminant = along * along - gap;
    if (discriminant < 0) return std::nullopt;
    // The nearer crossing, or 0 when the ray starts inside. From 5 before the centre of a ball of
    // radius 1: `along` is -5, `gap` 24, the discriminant 1, and the distance 5 - 1 = 4.
    return std::max(0.0f, -along - std::sqrt(discriminant));
}

/// The slabs of the box, one axis at a time.
std::optional<float> RayOnBox(const Ray& ray, const Shape& box) {
    const Vector3 direction = Normalized(ray.direction);
    const Vector3 offset = ray.origin - box.center;
    // Starting at 0 makes a box behind the origin fail `enter > leave`, and gives 0 for a ray that
    // starts inside.
    float enter = 0;
    float leave = 1e30f;
    for (const Vector3& axis : box.axes) {
        const float extent = Length(axis);
        if (extent <= 0) return std::nullopt;
        const Vector3 unit = axis / extent;
        const float start = Dot(offset, unit);
        const float speed = Dot(direction, unit);
        // A ray parallel to the slab never crosses its faces, and the division below would break
        // down; it misses unless it already runs between them.
        if (std::abs(speed) < 1e-12f) {
            if (std::abs(start) > extent) return std::nullopt;
            continue;
        }
        float near = (-extent - start) / speed;
        float far = (extent - start) / speed;
        // A negative `speed` meets the far face first.
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

}  // namespace

std::optional<float> Collider::Raycast(const Ray& ray) const {
    const Shape shape = WorldShape();
    return IsBall(shape) ? RayOnBall(ray, shape) : RayOnBox(ray, shape);
}

bool Collider::Touches(const Collider& other) const {
    const Shape a = WorldShape();
    const Shape b = other.WorldShape();
    if (IsBall(a) && IsBall(b)) {
        const Vector3 between = b.center - a.center;
        const float reach = a.radius + b.radius;
        return Dot(between, between) <= reach * reach;
    }
    if (IsBall(a) || IsBall(b)) {
        const Shape& ball = IsBall(a) ? a : b;
        const Vector3 gap = Nearest(IsBall(a) ? b : a, ball.center) - ball.center;
        return Dot(gap, gap) <= ball.radius * ball.radius;
    }
    return BoxesTouch(a, b);
}

void Collider::OnEnable() {
    Physics::Colliders().push_back(this);
}

void Collider::OnDisable() {
    std::erase(Physics::Colliders(), this);
}

void Collider::OnDestroy() {
    // The list holds bare pointers, so this one must be gone before the object is, even if a
    // derived class overrides `OnDisable`. Erasing an absent pointer does nothing.
    std::erase(Physics::Colliders(), this);
}

Shape BoxCollider::WorldShape() const {
    const Matrix4& world = GetTransform().LocalToWorld();
    Shape shape;
    shape.center = world.TransformPoint(center);
    for (int axis = 0; axis < 3; ++axis) {
        Vector3 half;
        half[axis] = size[axis] / 2;
        shape.axes[axis] = world.TransformVector(half);
    }
    return shape;
}

Shape SphereCollider::WorldShape() const {
    const Vector3 scale = GetTransform().LossyScale();
    Shape shape;
    shape.center = GetTransform().TransformPoint(center);
    // A ball stays a ball under uneven scale, by taking the largest: radius 0.5 at scale (1, -3,
    // 2) becomes 1.5. The absolute values also keep it from going negative, which `IsBall` relies
    // on.
    shape.radius =
        std::abs(radius) * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return shape;
}

}  // namespace Engine
