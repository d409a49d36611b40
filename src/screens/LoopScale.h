#pragma once
// Idle motion: pulses its object by `scaleAmountAdd` and back, forever, from its first frame.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/tween/Tween.h"

namespace ps {

class LoopScale : public Component {
  public:
    Vec3 scaleAmountAdd{0};
    float timeMove = 1; // seconds one way

    void Start() override;

  private:
    Tween tween;
};

} // namespace ps
