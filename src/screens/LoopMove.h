#pragma once
// Idle motion: moves its object by `move` over and over, back and forth (`loop`) or starting
// again from where it began, after a random start delay so a row of them does not march in step.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tween.h"

#include <optional>

namespace ps {

class LoopMove : public Component {
  public:
    bool local = false;
    Vec3 move{0};
    float timeMove = 1;            // seconds one way
    Vec2 delay{0, 0};              // the start delay is drawn from [x, y] seconds
    std::optional<Ease> easeTween; // none: the default easing
    bool loop = true;              // back and forth; off: restart from the start position

    void Start() override;

    float StartDelay() const { return startDelay; }

  private:
    Tween tween;
    float startDelay = 0;
};

} // namespace ps
