#include "host/fx/camera_facing.h"

#include <cmath>

namespace Corvane {

using namespace Engine;

namespace {

/// The rotation that turns the z axis to `forward` with y as near `up` as it can be; none for a
/// zero `forward`.
Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0}) {
    if (Length(forward) == 0) return {};
    const Vector3 f = Normalized(forward);
    Vector3 right = Cross(up, f);
    if (Length(right) < 1e-6f) right = Cross(Vector3{0, 0, -1}, f);  // looking straight up or down
    right = Normalized(right);
    const Vector3 u = Cross(f, right);
    // The matrix with the columns right, u and f, as a quaternion.
    const float trace = right.x + u.y + f.z;
    Quaternion q;
    if (trace > 0) {
        const float s = std::sqrt(trace + 1) * 2;
        q = {(u.z - f.y) / s, (f.x - right.z) / s, (right.y - u.x) / s, s / 4};
    } else if (right.x > u.y && right.x > f.z) {
        const float s = std::sqrt(1 + right.x - u.y - f.z) * 2;
        q = {s / 4, (u.x + right.y) / s, (f.x + right.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        const float s = std::sqrt(1 + u.y - right.x - f.z) * 2;
        q = {(u.x + right.y) / s, s / 4, (f.y + u.z) / s, (f.x - right.z) / s};
    } else {
        const float s = std::sqrt(1 + f.z - right.x - u.y) * 2;
        q = {(f.x + right.z) / s, (f.y + u.z) / s, s / 4, (right.y - u.x) / s};
    }
    return q;
}

}  // namespace

void FaceCamera::Update() {
    if (!faceTr) return;
    const Vector3 difference = faceTr->Position() - GetTransform().Position();
    // Positions this close give no direction; the object then takes no rotation.
    const Vector3 forward = Length(difference) > 0.00001f ? Normalized(difference) : Vector3{};
    GetTransform().SetRotation(LookRotation(forward));
}

void KeepPerspectiveSize::LateUpdate() {
    if (!cam) return;
    const float distance = Length(GetTransform().Position() - cam->GetTransform().Position());
    const float s =
        distance * std::tan(cam->fieldOfView * 0.5f * 0.017453292f) / 180.4048f * scaleSize;
    GetTransform().SetLocalScale({s, s, s});
}

}  // namespace Corvane
