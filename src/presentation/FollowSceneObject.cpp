#include "presentation/FollowSceneObject.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace ps {
namespace {

// The current coordinate stays when the axis is not followed, or when it may only grow and the
// goal lies below it.
float Pick(float current, float goal, bool follow, bool oneWay) {
    if (!follow || (oneWay && goal < current)) return current;
    return goal;
}

} // namespace

// The content wires the target after the component is made, so following starts before the
// first frame rather than at creation.
void FollowSceneObject::Start() {
    if (Follow) StartFollow();
}

void FollowSceneObject::StartFollow() {
    SceneObject* target = Target.Get();
    if (!target) return;
    offset = target->GetTransform().Position() - GetTransform().Position();
    Follow = true;
    SetEnabled(true);
}

void FollowSceneObject::SetTarget(SceneObject* target) {
    Target = target;
    StartFollow();
}

void FollowSceneObject::StopFollow() {
    Follow = false;
}

void FollowSceneObject::LateUpdate() {
    SceneObject* target = Target.Get();
    if (!target || !Follow) return;
    Transform& self = GetTransform();
    const Transform& other = target->GetTransform();

    Vec3 goal;
    Vec3 current;
    if (!Follow_Local) {
        if (FollowRotation) self.SetRotation(other.Rotation());
        goal = other.Position() - offset;
        // The world rig was tuned with the factor applied twice; the local one with it once.
        if (LimitX) goal.x *= LimitXFactor * LimitXFactor;
        current = self.Position();
    } else {
        if (FollowRotation) self.SetLocalRotation(other.LocalRotation());
        goal = other.LocalPosition() - offset;
        if (LimitX) goal.x *= LimitXFactor;
        current = self.LocalPosition();
    }
    goal = {Pick(current.x, goal.x, X, OneWay_X), Pick(current.y, goal.y, Y, OneWay_Y),
            Pick(current.z, goal.z, Z, OneWay_Z)};

    Vec3 next = goal;
    if (SmoothMove) {
        camTarget = goal;
        const Vec3 toGoal = camTarget - current;
        const float distance = glm::length(toGoal);
        const float step = SmoothFollowMaxSpeed * Time::DeltaTime();
        next = distance <= step ? camTarget : current + toGoal * (step / distance);
    }
    if (Follow_Local)
        self.SetLocalPosition(next);
    else
        self.SetPosition(next);
}

} // namespace ps
