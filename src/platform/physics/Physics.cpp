/*
 * Passes each static call on to the PhysicsWorld system of the current engine. The world is looked
 * up anew each time and nothing is kept here, so calls follow whichever engine is current at that
 * moment.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Engine.h"

namespace ps {

// A current engine is needed before this or the functions below are used.
PhysicsWorld& Physics::World() {
    return Engine::Current().GetSystem<PhysicsWorld>();
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask mask, QueryTriggers triggers) {
    return World().Raycast(origin, direction, hit, maxDistance, mask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            LayerMask mask, QueryTriggers triggers) {
    return World().RaycastAll(origin, direction, maxDistance, mask, triggers);
}

void Physics::SyncTransforms() {
    World().SyncTransforms();
}
Vec3 Physics::Gravity() {
    return World().Gravity();
}
void Physics::SetGravity(const Vec3& gravity) {
    World().SetGravity(gravity);
}
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    World().IgnoreLayerCollision(a, b, ignore);
}
bool Physics::GetIgnoreLayerCollision(int a, int b) {
    return World().GetIgnoreLayerCollision(a, b);
}

} // namespace ps
