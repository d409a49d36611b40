/*
 * Starts one endless tween whose end point is worked out once, from the position at Start.
 */
#include "screens/LoopMove.h"

#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

namespace ps {

void LoopMove::Start() {
    Transform& t = GetTransform();
    startDelay = Random::Range(delay.x, delay.y);
    tween.Kill();
    // From x = 2 with a move of 3 it heads for 5, in local or world coordinates.
    tween = local ? Tweens::MoveLocal(t, t.LocalPosition() + move, timeMove)
                  : Tweens::Move(t, t.Position() + move, timeMove);
    if (easeTween) tween.SetEase(*easeTween);
    tween.SetDelay(startDelay).SetLoops(-1, loop ? LoopType::Yoyo : LoopType::Restart);
}

} // namespace ps
