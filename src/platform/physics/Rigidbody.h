#pragma once
// Puts its object under the physics simulation: gravity, forces, contacts with other bodies,
// colliders and the ground. The colliders of the same object (triggers aside) make its shape.
// After each physics step the simulated pose is written back to the object's transform;
// moving the transform by hand places the body there (velocity kept).
// A kinematic body is not simulated: it follows its transform and pushes dynamic bodies.
// The fields may be changed at any time; they take effect at the next step.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/physics/ForceMode.h"

namespace ps {

class PhysicsWorld;
struct PhysicsBodyEntry;

class Rigidbody : public Component {
  public:
    float mass = 1; // kilograms, above zero
    float drag = 0; // linear: the velocity shrinks by 1 / (1 + drag * dt) each step
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;

    Vec3 Velocity() const;
    void SetVelocity(const Vec3& v);
    Vec3 AngularVelocity() const; // radians per second
    void SetAngularVelocity(const Vec3& w);
    // Pushes the body through its centre (its object's origin). Ignored while kinematic or
    // while the body is not in a world (disabled, inactive object).
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    // True when the simulation has put the body to rest; forces, velocity changes, moves
    // and gravity switches wake it.
    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() final;
    void OnDisable() final;

  private:
    friend class PhysicsWorld;
    PhysicsWorld* world = nullptr;
    PhysicsBodyEntry* entry = nullptr;
    // Kept while out of the world, and given to the body when it enters.
    Vec3 velocity{0, 0, 0};
    Vec3 angularVelocity{0, 0, 0};
};

} // namespace ps
