/*
 * Passes a body's motion calls to the physics world while `world` is set, and otherwise falls back
 * on the stored velocities.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace ps {

void Rigidbody::OnEnable() {
    GetScene().GetEngine().GetSystem<PhysicsWorld>().AddRigidbody(*this);
}

void Rigidbody::OnDisable() {
    if (world) world->RemoveRigidbody(*this);
}

Vec3 Rigidbody::Velocity() const {
    // Simulation may have outdated the field, so the world is asked first.
    return world ? world->BodyVelocity(*this) : velocity;
}

void Rigidbody::SetVelocity(const Vec3& v) {
    velocity = v;
    if (world) world->SetBodyVelocity(*this, v);
}

Vec3 Rigidbody::AngularVelocity() const {
    return world ? world->BodyAngularVelocity(*this) : angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vec3& w) {
    angularVelocity = w;
    if (world) world->SetBodyAngularVelocity(*this, w);
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    // Not stored: a push made outside a world is lost, unlike a velocity.
    if (world) world->AddBodyForce(*this, force, mode);
}

bool Rigidbody::IsSleeping() const {
    // Also false outside a world.
    return world && world->BodySleeping(*this);
}

void Rigidbody::WakeUp() {
    if (world) world->WakeBody(*this);
}

} // namespace ps
