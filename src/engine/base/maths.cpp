/*
 * Does the rotation and matrix work of the engine's plain structs through GLM, converting values
 * on the way in and out. Matrices and vectors are copied bit by bit, so their layouts must match
 * GLM's; quaternions go member by member.
 */
#include "engine/base/maths.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/euler_angles.hpp>

#include <algorithm>
#include <bit>
#include <limits>

namespace Engine {
namespace {

// GLM's constructor takes w first, while the engine's struct keeps it last.
glm::quat ToGlm(Quaternion q) {
    return {q.w, q.x, q.y, q.z};
}
Quaternion FromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}
glm::mat4 ToGlm(const Matrix4& matrix) {
    return std::bit_cast<glm::mat4>(matrix);
}
Matrix4 FromGlm(const glm::mat4& matrix) {
    return std::bit_cast<Matrix4>(matrix);
}

// Turns -90 into 270. A rounding error just below zero gives 0, since adding 360 would show an
// unturned axis as about 360.
float PositiveDegrees(float radians) {
    const float degrees = Degrees(radians);
    return degrees < -1e-4f ? degrees + 360 : std::max(0.0f, degrees);
}

}  // namespace

bool Approximately(float a, float b) {
    // The tolerance is relative, about 0.001 at 1000. The tiny floor lets 0 match 0, which the
    // strict comparison would otherwise refuse.
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                      8 * std::numeric_limits<float>::denorm_min());
}

Quaternion Quaternion::Euler(Vector3 degrees) {
    return FromGlm(glm::angleAxis(Radians(degrees.y), glm::vec3(0, 1, 0)) *
                   glm::angleAxis(Radians(degrees.x), glm::vec3(1, 0, 0)) *
                   glm::angleAxis(Radians(degrees.z), glm::vec3(0, 0, 1)));
}

Vector3 Quaternion::EulerAngles() const {
    Vector3 radians;
    // Must use the order in which `Euler` multiplies, or the angles would not rebuild the
    // rotation.
    glm::extractEulerAngleYXZ(glm::mat4_cast(ToGlm(*this)), radians.y, radians.x, radians.z);
    return {PositiveDegrees(radians.x), PositiveDegrees(radians.y), PositiveDegrees(radians.z)};
}

Quaternion Quaternion::operator*(Quaternion other) const {
    return FromGlm(ToGlm(*this) * ToGlm(other));
}

Vector3 Quaternion::operator*(Vector3 vector) const {
    return std::bit_cast<Vector3>(ToGlm(*this) * std::bit_cast<glm::vec3>(vector));
}

Matrix4 Matrix4::Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    glm::mat4 matrix = glm::mat4_cast(ToGlm(rotation));
    // Scaling the columns applies the scale before the rotation, along the object's own axes.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = {position.x, position.y, position.z, 1};
    return FromGlm(matrix);
}

Matrix4 Matrix4::operator*(const Matrix4& other) const {
    return FromGlm(ToGlm(*this) * ToGlm(other));
}

Vector4 Matrix4::operator*(Vector4 vector) const {
    return std::bit_cast<Vector4>(ToGlm(*this) * std::bit_cast<glm::vec4>(vector));
}

Matrix4 Matrix4::Inverse() const {
    glm::dmat4 matrix(ToGlm(*this));
    for (int axis = 0; axis < 3; ++axis) {
        if (matrix[axis] != glm::dvec4(0)) continue;
        // A zero column makes the matrix singular, so the unit normal of the other two replaces
        // it: an unrotated scale of (1, 1, 0) gets (0, 0, 1) back.
        const glm::dvec3 normal =
            glm::cross(glm::dvec3(matrix[(axis + 1) % 3]), glm::dvec3(matrix[(axis + 2) % 3]));
        if (normal == glm::dvec3(0)) {
            // No normal exists when another column is zero too or both are parallel.
            matrix[axis][axis] = 1;
        } else {
            matrix[axis] = glm::dvec4(glm::normalize(normal), 0);
        }
    }
    const Matrix4 inverse = FromGlm(glm::mat4(glm::inverse(matrix)));
    const bool finite = std::ranges::all_of(inverse.m, [](float v) { return std::isfinite(v); });
    // A matrix that is still singular, or an inverse too large for floats, ends as the identity.
    return finite ? inverse : Matrix4{};
}

}  // namespace Engine
