/*
 * Keeps a radius and a centre and copies both into a new sphere description on each Shape() call.
 */
#include "platform/physics/SphereCollider.h"

namespace ps {

SphereCollider::SphereCollider(float r, const Vec3& c) : radius(r) {
    center = c;
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
}

} // namespace ps
