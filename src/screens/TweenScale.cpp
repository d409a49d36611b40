/*
 * Starts an endless swing between the object's scale at Start and a larger or smaller one.
 */
#include "screens/TweenScale.h"

#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

namespace ps {

void TweenScale::Start() {
    Transform& t = GetTransform();
    tween.Kill();
    // The amount is added, not multiplied: scale 2 with 0.5 to add peaks at 2.5.
    tween = Tweens::Scale(t, t.LocalScale() + scaleToAdd, timer).SetLoops(-1, LoopType::Yoyo);
}

} // namespace ps
