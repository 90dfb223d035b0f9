#pragma once

#include <cmath>

namespace Engine {

inline constexpr float pi = 3.14159265358979323846f;

constexpr float Radians(float degrees) {
    return degrees * (pi / 180.0f);
}
constexpr float Degrees(float radians) {
    return radians * (180.0f / pi);
}

/// Tests the lower bound first, so crossed bounds are harmless. Not-a-number gives `low`.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return !(value >= low) ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// `t` is not clamped.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

/// Cuts toward zero. Unlike a cast it is defined for every input: it saturates, and NaN gives 0.
constexpr int ToInt(double value) {
    return value != value ? 0 : static_cast<int>(Clamp(value, -2147483648.0, 2147483647.0));
}
/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

/// Whether two floats differ by no more than rounding does.
bool Approximately(float a, float b);

struct Vector2 {
    float x = 0, y = 0;

    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2 operator-(Vector2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vector2 operator*(Vector2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
    bool operator==(const Vector2&) const = default;
};

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector2 XY() const { return {x, y}; }
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3 operator-(Vector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3 operator*(Vector3 v) const { return {x * v.x, y * v.y, z * v.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
    bool operator==(const Vector3&) const = default;
};

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    bool operator==(const Vector4&) const = default;
};

constexpr Vector3 WithZ(Vector2 v, float z = 0) {
    return {v.x, v.y, z};
}
constexpr float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
template <class Vector>
float Length(Vector v) {
    return std::sqrt(Dot(v, v));
}
/// The zero vector stays zero.
template <class Vector>
Vector Normalized(Vector v) {
    const float length = Length(v);
    return length > 1e-12f ? v / length : Vector{};
}

/// Channels are 0 to 1. Larger ones are stored as they are and drawn as 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    bool operator==(const Color&) const = default;
};

/// `x` and `y` are the lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    constexpr Vector3 At(float distance) const { return origin + direction * distance; }
};

/// A rotation. The world has x to the right, y up and z away from the viewer.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    /// Turns about z, then x, then y, in degrees.
    static Quaternion Euler(Vector3 degrees);
    /// The angles that `Euler` takes, each from 0 up to 360.
    Vector3 EulerAngles() const;

    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion operator*(Quaternion other) const;
    Vector3 operator*(Vector3 vector) const;
    bool operator==(const Quaternion&) const = default;
};

/// Column-major, as GL takes it; the identity at first.
struct Matrix4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);

    Matrix4 operator*(const Matrix4& other) const;
    Vector4 operator*(Vector4 vector) const;

    /// Always finite. An axis that is scaled to nothing counts as unscaled, so that points can
    /// still be found on a flattened object.
    Matrix4 Inverse() const;

    constexpr Vector3 Column(int i) const { return {m[4 * i], m[4 * i + 1], m[4 * i + 2]}; }
    constexpr Vector3 TransformVector(Vector3 v) const {
        return Column(0) * v.x + Column(1) * v.y + Column(2) * v.z;
    }
    /// For affine matrices: there is no perspective divide.
    constexpr Vector3 TransformPoint(Vector3 p) const { return TransformVector(p) + Column(3); }
    bool operator==(const Matrix4&) const = default;
};

}  // namespace Engine
