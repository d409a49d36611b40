/*
 * Builds rotations from angles or directions, reads angles back and interpolates. Euler and
 * EulerAngles share one order, R = Ry * Rx * Rz, so changing one means changing the other. The
 * Lerp functions don't clamp t; outside 0 to 1 they extrapolate.
 */
#include "platform/core/MathTypes.h"

#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace ps {

Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace math {

Quat AngleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(degrees * Deg2Rad, glm::normalize(axis));
}

Quat Euler(const Vec3& d) {
    return AngleAxis(d.y, Up()) * AngleAxis(d.x, Right()) * AngleAxis(d.z, Forward());
}

// The last test catches rounding: -30 gives 330, but -0.000001 + 360 rounds to 360 and must become
// 0.
static float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    if (a >= 360.0f) a -= 360.0f;
    return a;
}

Vec3 EulerAngles(const Quat& qIn) {
    // Decompose R = Ry * Rx * Rz.
    Quat q = glm::normalize(qIn);
    glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]; R(1,2) = -sin(x)
    float sx = -m[2][1];
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Near x = 90 or -90, y and z turn about the same axis and only their combination is known:
    // Euler(90, 50, 20) reads back as about (90, 30, 0).
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put everything in y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(x * Rad2Deg), Wrap360(y * Rad2Deg), Wrap360(z * Rad2Deg)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    if (glm::length(forward) < 1e-6f) return Quat(1, 0, 0, 0);
    Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    // Forward parallel to up gives no right vector; looking straight up with the default up, world
    // Z stands in for it.
    if (glm::length(r) < 1e-6f) r = glm::cross(Vec3{0, 0, 1} == f ? Vec3{1, 0, 0} : Vec3{0, 0, 1}, f);
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
    Quat bb = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(glm::slerp(a, bb, t));
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * t;
}
// Lands exactly on the target once within d: from 4 to 5 with d = 2 gives 5, not 6.
float MoveTowards(float c, float t, float d) {
    if (std::fabs(t - c) <= d) return t;
    return c + (t > c ? d : -d);
}

} // namespace math
} // namespace ps
