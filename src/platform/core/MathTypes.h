#pragma once
// Vector and rotation types of the game. The world is left-handed like most game editors:
// +X right, +Y up, +Z forward; Euler angles are in degrees, applied Z, then X, then Y.
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ps {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // From 0xRRGGBB (alpha 1).
    static constexpr Color Hex(unsigned rgb) {
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, 1};
    }
    bool operator==(const Color&) const = default;
};

Color Lerp(const Color& a, const Color& b, float t);

namespace math {
constexpr float Pi = 3.14159265358979323846f;
constexpr float Deg2Rad = Pi / 180.0f;
constexpr float Rad2Deg = 180.0f / Pi;

inline Vec3 Forward() {
    return {0, 0, 1};
}
inline Vec3 Up() {
    return {0, 1, 0};
}
inline Vec3 Right() {
    return {1, 0, 0};
}

// Rotation from Euler angles in degrees (Z first, then X, then Y).
Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3{x, y, z});
}
// Euler angles in degrees in [0, 360) of a rotation, the inverse of Euler.
Vec3 EulerAngles(const Quat& q);
Quat AngleAxis(float degrees, const Vec3& axis);
// A rotation whose forward is `forward` and whose up is as close to `up` as possible.
Quat LookRotation(const Vec3& forward, const Vec3& up = Up());
// Spherical interpolation the short way round.
Quat Slerp(const Quat& a, const Quat& b, float t);
float Clamp01(float v);
float Lerp(float a, float b, float t);
Vec3 Lerp(const Vec3& a, const Vec3& b, float t);
float MoveTowards(float current, float target, float maxDelta);
} // namespace math

} // namespace ps
