#pragma once
#include "platform/physics/Collider.h"

namespace ps {

// A box of `size` around `center`, turned and scaled with its object.
class BoxCollider : public Collider {
  public:
    Vec3 size{1, 1, 1};

    BoxCollider() = default;
    explicit BoxCollider(const Vec3& size, const Vec3& center = {0, 0, 0});
    ColliderShape Shape() const override;
};

} // namespace ps
