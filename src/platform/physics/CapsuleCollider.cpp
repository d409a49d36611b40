/*
 * Copies the capsule's fields as they are into a shape description; scaling and clamping happen
 * when the world builds it.
 */
#include "platform/physics/CapsuleCollider.h"

namespace ps {

CapsuleCollider::CapsuleCollider(float r, float h, const Vec3& c) : radius(r), height(h) {
    center = c;
}

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center;
    s.radius = radius;
    s.height = height;
    s.direction = direction;
    return s;
}

} // namespace ps
