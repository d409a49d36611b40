#pragma once
// A collision volume of a scene object. It enters the object's physics world when enabled and
// leaves it when disabled or destroyed; in between the world follows the object's transform
// (position, rotation, lossy scale) and its layer. A trigger reports entering contacts to the
// OnTriggerEnter of both objects' components and never pushes anything.
#include "platform/core/Component.h"
#include "platform/physics/ColliderShape.h"

namespace ps {

class PhysicsWorld;
class Rigidbody;
struct PhysicsColliderEntry;

class Collider : public Component {
  public:
    Vec3 center{0, 0, 0};
    bool isTrigger = false;

    // The shape now, from the fields above and the kind's own.
    virtual ColliderShape Shape() const = 0;
    // The rigid body this collider is part of: the enabled one of the same object, unless this
    // collider is a trigger. Null when static or not in a world.
    Rigidbody* AttachedRigidbody() const;

    void OnEnable() final;
    void OnDisable() final;

  private:
    friend class PhysicsWorld;
    PhysicsWorld* world = nullptr;
    PhysicsColliderEntry* entry = nullptr;
};

} // namespace ps
