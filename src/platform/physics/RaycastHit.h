#pragma once
// What a ray cast met. The references read null once their targets are destroyed, so a hit
// may be kept across frames. A hit on the world's ground plane has no object nor collider.
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace ps {

struct RaycastHit {
    Ref<SceneObject> object;
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody; // the body the collider is part of, if any
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};
    float distance = 0;
};

} // namespace ps
