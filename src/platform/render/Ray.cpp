/*
 * Builds rays of unit direction and meets them with planes, so the distance found is a true length
 * in world units.
 */
#include "platform/render/Ray.h"

#include <cmath>

namespace ps {

Ray::Ray(const Vec3& o, const Vec3& d) : origin(o) {
    float len = glm::length(d);
    direction = len > 1e-12f ? d / len : Vec3(0, 0, 1);
}

bool Ray::IntersectPlane(const Vec3& point, const Vec3& normal, float& distance) const {
    float denom = glm::dot(normal, direction);
    // Nearly parallel: dividing by this would blow up.
    if (std::fabs(denom) < 1e-9f) return false;
    float t = glm::dot(point - origin, normal) / denom;
    if (t < 0) return false;
    distance = t;
    return true;
}

} // namespace ps
