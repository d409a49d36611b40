#pragma once
// The physics of one engine: colliders, rigid bodies, an optional ground plane at y = 0 (layer
// "Default"), gravity, ray casts and trigger contacts. Made on first use through
// Engine::GetSystem<PhysicsWorld>() (a collider or body being enabled does it).
//
// Each fixed step it brings every collider and body in line with its object (transform, layer,
// shape fields, body settings; unchanged transforms are skipped by their version), advances the
// simulation by exactly that step, writes the bodies' poses back to their transforms, then
// reports the trigger contacts that began in this step. Ray casts bring the world in line first,
// so they see objects moved in the same frame.
//
// What meets what: trigger volumes meet every other volume (static, moved or simulated) except
// the ground and their own object's hierarchy; solid colliders meet only simulated bodies;
// each pair of layers may be told to ignore each other.
#include "platform/core/EngineSystem.h"
#include "platform/core/MathTypes.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/QueryTriggers.h"
#include "platform/physics/RaycastHit.h"

#include <limits>
#include <memory>
#include <vector>

namespace ps {

class Engine;
class Collider;
class Rigidbody;

class PhysicsWorld : public EngineSystem {
  public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    int Order() const override { return -100; } // first of the fixed steps: later systems see its results
    void OnFixedStep(float dt) override;

    // The nearest hit along origin + t * direction for 0 <= t <= maxDistance, on the layers of
    // `mask`. An infinite distance is searched up to 1e6 units (the farthest the engine's
    // single-precision ray test stays accurate to a few thousandths at 10 000 units).
    bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance = Infinity,
                 LayerMask mask = LayerMask::DefaultRaycastLayers(),
                 QueryTriggers triggers = QueryTriggers::Ignore);
    // Every hit along the ray, nearest first.
    std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction,
                                       float maxDistance = Infinity,
                                       LayerMask mask = LayerMask::DefaultRaycastLayers(),
                                       QueryTriggers triggers = QueryTriggers::Ignore);

    // Brings the world in line with the scene now (ray casts and steps do it themselves).
    void SyncTransforms();

    Vec3 Gravity() const;
    void SetGravity(const Vec3& gravity);
    bool GroundPlane() const;
    void SetGroundPlane(bool enabled);
    // Objects on these two layers pass through each other and raise no trigger contact.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // Bodies and volumes in the simulation, the ground plane included.
    int CollisionObjectCount();

  private:
    friend class Collider;
    friend class Rigidbody;
    struct Impl;

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    Rigidbody* AttachedRigidbody(const Collider& collider) const;
    void AddRigidbody(Rigidbody& body);
    void RemoveRigidbody(Rigidbody& body);
    Vec3 BodyVelocity(const Rigidbody& body) const;
    void SetBodyVelocity(Rigidbody& body, const Vec3& v);
    Vec3 BodyAngularVelocity(const Rigidbody& body) const;
    void SetBodyAngularVelocity(Rigidbody& body, const Vec3& w);
    void AddBodyForce(Rigidbody& body, const Vec3& force, ForceMode mode);
    bool BodySleeping(const Rigidbody& body) const;
    void WakeBody(Rigidbody& body);

    std::unique_ptr<Impl> impl;
};

} // namespace ps
