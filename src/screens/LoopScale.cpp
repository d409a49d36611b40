/*
 * Starts an endless yoyo tween whose far end is the object's scale at Start plus an offset, not a
 * multiple.
 */
#include "screens/LoopScale.h"

#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

namespace ps {

void LoopScale::Start() {
    Transform& t = GetTransform();
    tween.Kill();
    tween = Tweens::Scale(t, t.LocalScale() + scaleAmountAdd, timeMove).SetLoops(-1, LoopType::Yoyo);
}

} // namespace ps
