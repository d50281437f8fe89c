/*
 * Plain value types with component-wise arithmetic, plus scalar helpers in Mathf. Vectors convert
 * implicitly between two and three dimensions, and quaternions turn vectors through operator*.
 * Angles cross the interface in degrees. Interpolation on the vector and colour types does not
 * limit t, while Mathf::Lerp does.
 */
#pragma once
// Small vector, rotation and colour types used across the engine and game.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vector2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const {
        float m = Magnitude();
        // Lengths up to 1e-5 give zero instead of dividing by almost nothing; {3, 4} has length 5
        // and gives {0.6, 0.8}.
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // t is not clamped: 1.5 lands half the distance beyond b.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    // Implicit, so passing a Vector3 where a Vector2 is expected silently drops z.
    constexpr operator Vector2() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    // A zero vector normalises to zero.
    Vector3 Normalized() const {
        float m = Magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(Vector3 cur, Vector3 target, float maxDelta) {
        Vector3 d = target - cur;
        float m = d.Magnitude();
        // Returning target itself avoids overshoot and rounding drift, so callers can compare for
        // arrival. The zero test matters when maxDelta is negative, where d / m would be 0 / 0.
        // From x = 0 to x = 10 with maxDelta 3 the result is x = 3.
        if (m <= maxDelta || m == 0.0f) return target;
        return cur + d / m * maxDelta;
    }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
};

// Rotation as a unit quaternion. Euler angles are degrees applied z, then x, then y.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(float ex, float ey, float ez);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    // Euler(0, 0, degrees) bit for bit, without the two turns about x and y.
    static Quaternion AngleAxisZ(float degrees);
    // The right operand turns first: (a * b) * v equals a * (b * v), up to rounding.
    Quaternion operator*(const Quaternion& q) const;
    // v rotated: v + 2w(u x v) + 2u x (u x v). Inline: a particle burst turns
    // every particle's direction (whose z is 0, so the compiler makes the
    // rotation's products with it once per burst).
    Vector3 operator*(Vector3 v) const {
        // c is u x v and c2 is u x c, with u = (x, y, z); the formula holds only for a unit
        // quaternion. For 90 degrees about z, z = w = 0.7071 and v = (1, 0, 0): cy = 0.7071, c2x =
        // -0.5, so the result is (0, 1, 0).
        const float cx = y * v.z - z * v.y, cy = z * v.x - x * v.z, cz = x * v.y - y * v.x;
        const float c2x = y * cz - z * cy, c2y = z * cx - x * cz, c2z = x * cy - y * cx;
        return {v.x + 2 * (w * cx + c2x), v.y + 2 * (w * cy + c2y), v.z + 2 * (w * cz + c2z)};
    }
    // The conjugate, which equals the inverse only at unit length.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Vector3 EulerAngles() const;  // degrees in [0, 360)
    // Compares components exactly, so q and -q differ although they are the same rotation.
    bool operator==(const Quaternion&) const = default;
};

struct Color {
    // A default colour is opaque white, not transparent.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color Lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
};

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// If lo exceeds hi, lo wins, as the outer max is applied last.
inline float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(hi, v)); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline int Clamp(int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Also works on a descending range: a = 10, b = 0, v = 7.5 gives 0.25. Equal ends give 0 instead
// of a division by zero.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
inline float MoveTowards(float cur, float target, float maxDelta) {
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + (target > cur ? maxDelta : -maxDelta);
}
// Zero counts as positive, so the result is never 0.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
inline bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger magnitude, with a floor of about 9.5e-7 so that
    // values near zero can still match. Around 1000 it is about 0.001.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8);
}
// Rounds half away from zero.
inline float RoundHalfAway(float v) { return std::round(v); }
// Wraps an angle in degrees into (-180, 180].
inline float DeltaAngle(float current, float target) {
    // fmod keeps the sign of the difference and stays within 360 either way, so one correction is
    // enough. From 350 to 10 the difference is -340, which becomes 20; exactly -180 becomes 180.
    float d = std::fmod(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}
}  // namespace Mathf

}  // namespace engine
