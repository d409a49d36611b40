/*
 * Starts an endless swing between the position the object has when Start runs and a point
 * `direction` away.
 */
#include "screens/TweenMove.h"

#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

namespace ps {

void TweenMove::Start() {
    Transform& t = GetTransform();
    tween.Kill();
    // The target is relative: from x = 2 with a direction of 3, the object swings between 2 and 5.
    tween = local ? Tweens::MoveLocal(t, t.LocalPosition() + direction, timer)
                  : Tweens::Move(t, t.Position() + direction, timer);
    tween.SetLoops(-1, LoopType::Yoyo);
}

} // namespace ps
