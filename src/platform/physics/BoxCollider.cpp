/*
 * Copies the box's size and centre, unscaled, into the description that the physics world builds
 * from.
 */
#include "platform/physics/BoxCollider.h"

namespace ps {

BoxCollider::BoxCollider(const Vec3& s, const Vec3& c) : size(s) {
    center = c;
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center;
    s.size = size;
    return s;
}

} // namespace ps
