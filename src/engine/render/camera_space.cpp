// The camera's geometry: its viewport, its matrices, and the ways between screen and world.
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw.h"

namespace Engine {
namespace {

Vector2 TargetSize(const Camera& camera) {
    if (camera.targetTexture) {
        return {float(camera.targetTexture->Width()), float(camera.targetTexture->Height())};
    }
    return {float(Screen::Width()), float(Screen::Height())};
}

}  // namespace

// Clamps the edges rather than the size, so a part outside the target is cut off: x -0.25 and
// width 0.75 on 1000 pixels give 0 to 500. A negative width or height ends as 0.
Rect Camera::PixelRect() const {
    const Vector2 size = TargetSize(*this);
    const float x = Clamp01(rect.x), y = Clamp01(rect.y);
    const float right = Clamp01(rect.x + rect.width), top = Clamp01(rect.y + rect.height);
    return {x * size.x, y * size.y, std::max(right - x, 0.0f) * size.x,
            std::max(top - y, 0.0f) * size.y};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // An empty viewport gives 1, which avoids a division by zero.
    return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

// Uses a scale of 1, so scaling the object does not change the view. Negating the third row turns
// the object's +z into GL's -z: a point 5 units ahead gets z = -5.
Matrix4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    Matrix4 view =
        Matrix4::Compose(transform.Position(), transform.Rotation(), {1, 1, 1}).Inverse();
    for (int column = 0; column < 4; ++column) view.m[column * 4 + 2] *= -1;
    return view;
}

Matrix4 Camera::ProjectionMatrix() const {
    const float n = nearClipPlane, f = farClipPlane;
    // Equal planes would divide by zero.
    const float depthRange = f - n != 0 ? f - n : 1;
    if (orthographic) {
        const float top = orthographicSize, right = orthographicSize * Aspect();
        return Graphics::Orthographic(-right, right, -top, top, n, f);
    }
    Matrix4 p;
    const float t = std::tan(Radians(Clamp(fieldOfView, 0.01f, 179.0f)) / 2);
    p.m[0] = 1 / (t * Aspect());
    p.m[5] = 1 / t;
    p.m[10] = -(f + n) / depthRange;
    // Puts the distance in front into w, which the perspective division uses. With n = 1 and f =
    // 3, distance 1 gives (2 - 3) / 1 = -1 and distance 3 gives (6 - 3) / 3 = 1.
    p.m[11] = -1;
    p.m[14] = -2 * f * n / depthRange;
    p.m[15] = 0;
    return p;
}

// In perspective the half size grows with the distance: 90 degrees at distance 10 reaches 10 units
// up. Orthographic views keep the same half size at each distance.
Vector3 Camera::Unproject(Vector2 normalized, float distance) const {
    const Transform& transform = GetTransform();
    const Quaternion rotation = transform.Rotation();
    const Vector3 right = rotation * Vector3{1, 0, 0};
    const Vector3 up = rotation * Vector3{0, 1, 0};
    const Vector3 forward = rotation * Vector3{0, 0, 1};
    Vector2 half{orthographicSize * Aspect(), orthographicSize};
    if (!orthographic) {
        const float t = std::tan(Radians(fieldOfView) / 2) * distance;
        half = {t * Aspect(), t};
    }
    return transform.Position() + right * (normalized.x * half.x) + up * (normalized.y * half.y) +
           forward * distance;
}

// The ray starts on the near plane. In an 800-pixel-wide viewport at 0, x = 600 becomes 600 / 800
// × 2 - 1 = 0.5.
Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Rect pixels = PixelRect();
    const Vector2 normalized{(screen.x - pixels.x) / pixels.width * 2 - 1,
                             (screen.y - pixels.y) / pixels.height * 2 - 1};
    const Vector3 origin = Unproject(normalized, nearClipPlane);
    const Vector3 direction = orthographic ? GetTransform().Rotation() * Vector3{0, 0, 1}
                                           : Normalized(origin - GetTransform().Position());
    return {origin, direction};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Rect pixels = PixelRect();
    return Unproject({(screen.x - pixels.x) / pixels.width * 2 - 1,
                      (screen.y - pixels.y) / pixels.height * 2 - 1},
                     screen.z);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return Unproject({viewport.x * 2 - 1, viewport.y * 2 - 1}, viewport.z);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector4 clip =
        ProjectionMatrix() * (ViewMatrix() * Vector4{world.x, world.y, world.z, 1});
    // In perspective w is the distance in front, so it is 0 in the camera's own plane.
    const float w = clip.w != 0 ? clip.w : 1;
    // The z returned is a world distance, not a depth value, so that `ViewportToWorldPoint` can
    // take the result back.
    const Vector3 forward = GetTransform().Rotation() * Vector3{0, 0, 1};
    return {(clip.x / w + 1) / 2, (clip.y / w + 1) / 2,
            Dot(world - GetTransform().Position(), forward)};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    const Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height,
            viewport.z};
}

}  // namespace Engine
