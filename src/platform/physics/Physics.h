/*
 * Gives callers the world's queries and settings without a world in hand, through stateless
 * functions that all go by way of World().
 */
#pragma once
// Static access to the physics world of the current thread's engine.
#include "platform/physics/PhysicsWorld.h"

namespace ps {

class Physics {
  public:
    static constexpr float Infinity = PhysicsWorld::Infinity;

    static PhysicsWorld& World();

    // On a miss the result is false and `hit` keeps its old contents. Triggers are passed over
    // unless asked for.
    static bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                        float maxDistance = Infinity, LayerMask mask = LayerMask::DefaultRaycastLayers(),
                        QueryTriggers triggers = QueryTriggers::Ignore);
    // Hits come nearest first; the list is empty on a miss.
    static std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction,
                                              float maxDistance = Infinity,
                                              LayerMask mask = LayerMask::DefaultRaycastLayers(),
                                              QueryTriggers triggers = QueryTriggers::Ignore);
    static void SyncTransforms();
    static Vec3 Gravity();
    static void SetGravity(const Vec3& gravity);
    // The setting works both ways, so the order of the two layers does not matter.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
};

} // namespace ps
