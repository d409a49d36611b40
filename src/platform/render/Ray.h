#pragma once
// A half-line: an origin and a unit direction.
#include "platform/core/MathTypes.h"

namespace ps {

class Ray {
  public:
    Ray() = default;
    // The direction is normalised; a zero direction becomes +Z.
    Ray(const Vec3& origin, const Vec3& direction);

    const Vec3& Origin() const { return origin; }
    const Vec3& Direction() const { return direction; }
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
    // Distance along the ray to the plane through `point` with normal `normal`; false when the ray
    // is parallel to it or the plane lies behind the origin.
    bool IntersectPlane(const Vec3& point, const Vec3& normal, float& distance) const;

  private:
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};
};

} // namespace ps
