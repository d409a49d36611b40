/*
 * One phase angle, advanced only while the unit walks, swings the legs in opposite directions and
 * lifts the body once per step, as a step is half a sine cycle.
 */
#include "effects/UnitStride.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Animator.h"

#include <cmath>
#include <numbers>

namespace ps {

void UnitStride::Update() {
    const Animator* a = anim.Get();
    if (!a || !a->GetBool("Walk")) return;
    SceneObject* b = body.Get();
    // The height is read once, before the first bob, so later frames add to a fixed base and never
    // drift.
    if (b && !restKnown) {
        bodyRest = b->GetTransform().LocalPosition().y;
        restKnown = true;
    }
    phase += Time::DeltaTime() * stepsPerSecond * std::numbers::pi_v<float>;
    const float swing = std::sin(phase) * swingDegrees;
    if (SceneObject* l = legLeft.Get()) l->GetTransform().SetLocalEulerAngles({swing, 0, 0});
    if (SceneObject* r = legRight.Get()) r->GetTransform().SetLocalEulerAngles({-swing, 0, 0});
    if (b) {
        Vec3 p = b->GetTransform().LocalPosition();
        p.y = bodyRest + bob * std::abs(std::sin(phase));
        b->GetTransform().SetLocalPosition(p);
    }
}

} // namespace ps
