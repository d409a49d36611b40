/*
 * Starts one endless tween with its target fixed at Start: from 10 degrees with a rotate of 20 it
 * swings to 30.
 */
#include "screens/LoopRotate.h"

#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

namespace ps {

void LoopRotate::Start() {
    if (!local) return;
    Transform& t = GetTransform();
    tween.Kill();
    tween = Tweens::RotateLocal(t, t.LocalEulerAngles() + rotate, timeRotate)
                .SetEase(Ease::InOutQuad)
                .SetLoops(-1, LoopType::Yoyo);
}

} // namespace ps
