/*
 * Start launches a single tween when pingPong is set; otherwise Update turns the object a little
 * each frame.
 */
#include "presentation/RotationScript.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

namespace ps {

void RotationScript::Start() {
    selfTransform = &GetTransform();
    if (!pingPong) return;
    pingPongTween.Kill();
    pingPongTween = Tweens::Rotate(*selfTransform, pingPongRotation, pingPongTime);
    if (PingPongEase) pingPongTween.SetEase(*PingPongEase);
}

void RotationScript::Update() {
    if (pingPong || !selfTransform) return;
    // At 90 degrees per second, a 0.02 s frame turns it 1.8 degrees.
    selfTransform->Rotate(rotationSpeed * Time::DeltaTime());
}

} // namespace ps
