#pragma once
// A quick jolt of whatever it sits on: each frame the object wanders a random step of up to
// `magnitude` in x and y (the steps add up), then snaps back where it was. Start it as a routine
// of the component:  shaker->StartRoutine(shaker->Shake(0.3f, 0.05f));
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace ps {

class ShakeCamera : public Component {
  public:
    Routine Shake(float duration, float magnitude);
};

} // namespace ps
