#pragma once
// Idle motion: drifts its object by `direction` and back, forever, from its first frame.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/tween/Tween.h"

namespace ps {

class TweenMove : public Component {
  public:
    Vec3 direction{0};
    float timer = 1;    // seconds one way
    bool local = false; // move in the parent's space rather than the world's

    void Start() override;

  private:
    Tween tween;
};

} // namespace ps
