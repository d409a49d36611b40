#pragma once
// Turns its object: either steadily about its own axes (a coin, a reward model on its stand), or
// once to a set of angles with an easing (pingPong).
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tween.h"

#include <optional>

namespace ps {

class Transform;

class RotationScript : public Component {
  public:
    Vec3 rotationSpeed{0}; // degrees per second about the object's own x, y and z
    bool pingPong = false;
    Vec3 pingPongRotation{0};         // world Euler angles, degrees
    float pingPongTime = 1;           // seconds
    std::optional<Ease> PingPongEase; // none: the default easing

    void Start() override;
    void Update() override;

  private:
    Transform* selfTransform = nullptr;
    Tween pingPongTween;
};

} // namespace ps
