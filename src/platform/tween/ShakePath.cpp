#include "platform/tween/ShakePath.h"

#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>

namespace ps {
namespace {

// Turns `direction` by an angle within [-limit, limit] degrees about a random axis across it.
Vec3 Turn(const Vec3& direction, float limit, Rng& rng) {
    if (limit <= 0) return direction;
    Vec3 axis{0};
    for (int tries = 0; tries < 8 && glm::dot(axis, axis) < 1e-6f; ++tries)
        axis = glm::cross(direction, rng.OnUnitSphere());
    if (glm::dot(axis, axis) < 1e-6f) return direction;
    return glm::normalize(math::AngleAxis(rng.Range(-limit, limit), axis) * direction);
}

} // namespace

void ShakePath::Build(std::vector<Vec3>& points, Rng& rng, const Vec3& strength, int vibrato,
                      float randomness, bool fadeOut) {
    points.clear();
    const int count = std::max(1, vibrato);
    randomness = std::clamp(randomness, 0.0f, 180.0f);

    // Directions live only on the axes that shake, so a flat shake stays flat.
    int axes[3];
    int axisCount = 0;
    for (int i = 0; i < 3; ++i)
        if (strength[i] != 0) axes[axisCount++] = i;

    Vec3 direction{0};
    float angle = 0; // in the plane of a two-axis shake
    if (axisCount == 1) {
        direction[axes[0]] = rng.Value() < 0.5f ? -1.0f : 1.0f;
    } else if (axisCount == 2) {
        angle = rng.Range(0.0f, 360.0f);
    } else if (axisCount == 3) {
        direction = rng.OnUnitSphere();
    }

    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            // Each oscillation swings back across the start, turned by the randomness.
            if (axisCount == 1) {
                direction = -direction;
            } else if (axisCount == 2) {
                angle += 180.0f + rng.Range(-randomness, randomness);
            } else if (axisCount == 3) {
                direction = Turn(-direction, randomness, rng);
            }
        }
        if (axisCount == 2) {
            direction = Vec3{0};
            direction[axes[0]] = std::cos(angle * math::Deg2Rad);
            direction[axes[1]] = std::sin(angle * math::Deg2Rad);
        }
        const float fade = fadeOut ? static_cast<float>(count - i) / static_cast<float>(count) : 1.0f;
        // Components clamped: the rotation's rounding must never push past the strength.
        Vec3 offset = glm::clamp(direction, Vec3{-1}, Vec3{1}) * strength * fade;
        points.push_back(offset);
    }
}

Vec3 ShakePath::Offset(const std::vector<Vec3>& points, float t) {
    if (points.empty() || t <= 0 || t >= 1) return Vec3{0};
    // Legs: zero -> p0 -> ... -> pN-1 -> zero.
    const int legs = static_cast<int>(points.size()) + 1;
    const float along = t * static_cast<float>(legs);
    const int leg = std::min(static_cast<int>(along), legs - 1);
    const float f = along - static_cast<float>(leg);
    const Vec3 a = leg == 0 ? Vec3{0} : points[leg - 1];
    const Vec3 b = leg == legs - 1 ? Vec3{0} : points[leg];
    return a + (b - a) * f;
}

} // namespace ps
