/*
 * Drives the gift screen's visuals. The buttons start at zero scale and Grow brings up those that
 * suit the outcome. Opening runs in three parts, shake, stretch and reveal, each started by the
 * completion of the one before. The last part calls back into MysteryManager, which hands out the
 * item, and then offers the continue button.
 */
#include "rewards/MysteryItemPannel.h"

#include "common/GameSounds.h"
#include "common/VibrationManager.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/MysteryManager.h"

namespace ps {

// Running tweens are killed first, or a button still growing from an earlier display would
// overwrite the zero.
void MysteryItemPannel::ResetButtonScale() {
    for (auto* entry : {&_continueButton, &_unlockMysteryUnlockableButton, &_noThanksButton})
        if (SceneObject* button = entry->Get()) {
            Tweens::KillTweensOf(button->GetTransform());
            button->GetTransform().SetLocalScale({0, 0, 0});
        }
}

void MysteryItemPannel::SetPercentageText(const std::string& text) {
    if (Text* label = _mysteryItemPercentage.Get()) label->text = text;
}

void MysteryItemPannel::SetGiftFillAmount(float amount) {
    if (Image* gauge = _mysteryFillingImage.Get()) gauge->SetFillAmount(amount);
}

// Grows the button to scale 1 with a slight overshoot. Earlier tweens on it are killed because the
// no-thanks button is grown for both outcomes and would otherwise have two at once.
void MysteryItemPannel::Grow(SceneObject* button, Tween& tween, float duration) {
    if (!button) return;
    Tweens::KillTweensOf(button->GetTransform());
    tween = Tweens::Scale(button->GetTransform(), 1.0f, duration).SetEase(Ease::OutBack);
}

void MysteryItemPannel::DisplayUnlockButtons() {
    Grow(_unlockMysteryUnlockableButton.Get(), unlockScale, 0.3f);
    Grow(_noThanksButton.Get(), noThanksScale, 0.3f);
    // The label stays off until MysteryManager starts the next gauge animation and switches it on
    // again.
    if (Text* label = _mysteryItemPercentage.Get()) label->GameObject().SetActive(false);
}

void MysteryItemPannel::DisplayContinueButton() {
    Grow(_continueButton.Get(), continueScale, 0.3f);
    Grow(_noThanksButton.Get(), noThanksScale, 0.2f);
}

void MysteryItemPannel::PlayMysteryGiftUnlockSequence() {
    UnlockSequencePartOne();
}

void MysteryItemPannel::Hide() {
    GameObject().SetActive(false);
}

void MysteryItemPannel::UnlockSequencePartOne() {
    // The 0.2 s match the shake below: ShakeLoops times ShakeStepTime, 10 times 0.02.
    MysteryManager::Instance()->LaunchLoopingVibrations(0.2f, 0.04f);
    SceneObject* gift = _mysteryImage.Get();
    if (!gift) {
        // With no gift picture the animation is skipped, but the item must still be handed out,
        // which happens in part three.
        UnlockSequencePartThree();
        return;
    }
    Transform& t = gift->GetTransform();
    const Vec3 at = t.LocalPosition();
    shakeX = Tweens::MoveLocalX(t, at.x - ShakeStep, ShakeStepTime).SetLoops(ShakeLoops, LoopType::Yoyo);
    // Both axes run equally long, so only this one carries the step to part two.
    shakeY = Tweens::MoveLocalY(t, at.y + ShakeStep, ShakeStepTime)
                 .SetLoops(ShakeLoops, LoopType::Yoyo)
                 .OnComplete([self = Ref<MysteryItemPannel>(this)] {
                     if (self) self->UnlockSequencePartTwo();
                 });
}

void MysteryItemPannel::UnlockSequencePartTwo() {
    SceneObject* gift = _mysteryImage.Get();
    if (!gift) return;
    Transform* t = &gift->GetTransform();
    auto scale = [t](int axis) { return [t, axis] { return t->LocalScale()[axis]; }; };
    // Each setter rereads the scale and replaces one axis, so the x and y tweens can run together
    // without undoing each other. The lambdas keep a bare Transform pointer, which is why both
    // tweens are linked to the gift that owns it.
    auto setScale = [t](int axis) {
        return [t, axis](float v) {
            Vec3 s = t->LocalScale();
            s[axis] = v;
            t->SetLocalScale(s);
        };
    };
    squashX = Tweens::To(scale(0), setScale(0), 0.5f, SquashTime).SetEase(Ease::OutSine).SetLink(gift);
    squashY = Tweens::To(scale(1), setScale(1), 1.25f, SquashTime)
                  .SetEase(Ease::OutSine)
                  .SetLink(gift)
                  .OnComplete([self = Ref<MysteryItemPannel>(this)] {
                      if (self) self->UnlockSequencePartThree();
                  });
}

void MysteryItemPannel::UnlockSequencePartThree() {
    // Brings the gift from 0.5 by 1.25 back to an even scale of 1.
    if (SceneObject* gift = _mysteryImage.Get()) reveal = Tweens::Scale(gift->GetTransform(), 1.0f, 0.1f);
    if (SceneObject* preview = _previewImage.Get()) preview->SetActive(true);
    if (ParticleSystem* confetti = _confettiParticles.Get()) confetti->Play();
    // The unlock happens inside this call, which also sets the picture on the preview activated
    // above.
    MysteryManager::Instance()->OnGiftOpenedSequenceEnded();
    VibrationManager::VibrateSuccess();
    GameSounds::Play(GameSounds::GiftOpen);
    DisplayContinueButton();
}

} // namespace ps
