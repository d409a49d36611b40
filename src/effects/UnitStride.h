#pragma once
// The walk of a unit's little body: while its animator's "Walk" is set the legs swing back and
// forth and the body bobs. Purely for the look; the unit's walking is Unit's.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ps {

class Animator;
class SceneObject;

class UnitStride : public Component {
  public:
    Ref<Animator> anim;
    Ref<SceneObject> legLeft;
    Ref<SceneObject> legRight;
    Ref<SceneObject> body;
    float swingDegrees = 35;
    float stepsPerSecond = 2.5f;
    float bob = 0.04f; // body lift at each step, in units

    void Update() override;

  private:
    float phase = 0;
    float bodyRest = 0;
    bool restKnown = false;
};

} // namespace ps
