#pragma once
#include "platform/physics/Collider.h"

namespace ps {

// A capsule around `center` along `direction` (0 X, 1 Y, 2 Z); `height` runs end to end,
// caps included, and is never less than the diameter. The axis scale stretches the height,
// the larger of the other two the radius.
class CapsuleCollider : public Collider {
  public:
    float radius = 0.5f;
    float height = 2;
    int direction = 1;

    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, const Vec3& center = {0, 0, 0});
    ColliderShape Shape() const override;
};

} // namespace ps
