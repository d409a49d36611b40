#pragma once
#include "platform/physics/Collider.h"

namespace ps {

// A ball around `center`; under a non-uniform scale its radius follows the largest axis.
class SphereCollider : public Collider {
  public:
    float radius = 0.5f;

    SphereCollider() = default;
    explicit SphereCollider(float radius, const Vec3& center = {0, 0, 0});
    ColliderShape Shape() const override;
};

} // namespace ps
