/*
 * Registers with the engine's physics world on enable and leaves through the stored pointer, which
 * is null outside a world.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace ps {

void Collider::OnEnable() {
    GetScene().GetEngine().GetSystem<PhysicsWorld>().AddCollider(*this);
}

void Collider::OnDisable() {
    if (world) world->RemoveCollider(*this);
}

Rigidbody* Collider::AttachedRigidbody() const {
    return world ? world->AttachedRigidbody(*this) : nullptr;
}

} // namespace ps
