#pragma once
// What a collider describes, in its object's local space before the object's scale: the
// physics world builds and rebuilds the engine's shape from it.
#include "platform/core/MathTypes.h"

namespace ps {

struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vec3 center{0, 0, 0};
    Vec3 size{1, 1, 1};  // box
    float radius = 0.5f; // sphere, capsule
    float height = 2;    // capsule, end to end
    int direction = 1;   // capsule axis: 0 X, 1 Y, 2 Z

    bool operator==(const ColliderShape&) const = default;
};

} // namespace ps
