#pragma once
// Idle motion: rocks its object between its local angles and those angles + `rotate`, forever.
// Only local rotation is supported: with `local` off the object stays still.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/tween/Tween.h"

namespace ps {

class LoopRotate : public Component {
  public:
    bool local = false;
    Vec3 rotate{0};       // degrees
    float timeRotate = 1; // seconds one way

    void Start() override;

  private:
    Tween tween;
};

} // namespace ps
