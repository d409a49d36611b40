/*
 * Turns animator triggers into tweens of the figure's own transform. Awake stores the rest pose,
 * Update polls the triggers by dance name, and Play starts from that pose and returns to it at the
 * end.
 */
#include "shop/FigureDance.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Animator.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace ps {

bool FigureDance::IsDance(std::string_view name) {
    return std::find(Dances.begin(), Dances.end(), name) != Dances.end();
}

void FigureDance::Awake() {
    restPosition = GetTransform().LocalPosition();
    restRotation = GetTransform().LocalRotation();
}

void FigureDance::Update() {
    Animator* a = animator.Get();
    if (!a) return;
    // When two triggers are set in one frame, the one later in Dances wins, since its Play
    // replaces the other.
    for (std::string_view dance : Dances)
        if (a->ConsumeTrigger(dance)) Play(dance);
}

void FigureDance::Play(std::string_view dance) {
    // A dance stopped halfway leaves the body off its place, so the rest pose is restored before
    // the next begins.
    move.Kill();
    Transform& t = GetTransform();
    t.SetLocalPosition(restPosition);
    t.SetLocalRotation(restRotation);
    playing = dance;
    // The branches divide the duration by their legs: at 0.8 seconds Hop has four legs of 0.2, two
    // jumps up and down, and the last branch two of 0.4.
    if (dance == "Spin")
        move = Tweens::Value(0, 360, duration, [self = Ref<FigureDance>(this)](float degrees) {
            if (self)
                self->GetTransform().SetLocalRotation(self->restRotation *
                                                      glm::angleAxis(glm::radians(degrees), Vec3(0, 1, 0)));
        });
    else if (dance == "Hop")
        move = Tweens::MoveLocalY(t, restPosition.y + 0.35f, duration / 4)
                   .SetEase(Ease::OutQuad)
                   .SetLoops(4, LoopType::Yoyo);
    else if (dance == "Sway")
        move = Tweens::ShakeRotation(t, duration, Vec3(0, 0, 25), 4, 0, false, false);
    else
        move = Tweens::RotateLocal(t, Vec3(30, 0, 0), duration / 2).SetLoops(2, LoopType::Yoyo);
    // The final pose is set outright, so no small offset builds up from dance to dance.
    move.SetLink(&GameObject()).OnComplete([self = Ref<FigureDance>(this)] {
        if (!self) return;
        self->GetTransform().SetLocalPosition(self->restPosition);
        self->GetTransform().SetLocalRotation(self->restRotation);
        self->playing = {};
    });
}

} // namespace ps
