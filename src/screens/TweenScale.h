#pragma once
// Idle motion: swells its object by `scaleToAdd` and back, forever, from its first frame.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/tween/Tween.h"

namespace ps {

class TweenScale : public Component {
  public:
    Vec3 scaleToAdd{0};
    float timer = 1; // seconds one way

    void Start() override;

  private:
    Tween tween;
};

} // namespace ps
