#pragma once
// The mystery gift screen (MYSTERY): the gauge with its percentage, the wrapped gift that shakes,
// squashes and opens on the picture of the item won, and the buttons of the two outcomes
// (unlock and no-thanks at a full gauge, continue and no-thanks otherwise).
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

#include <string>

namespace ps {

class Image;
class ParticleSystem;
class SceneObject;
class Text;

class MysteryItemPannel : public Component {
  public:
    Ref<SceneObject> _continueButton;
    Ref<SceneObject> _unlockMysteryUnlockableButton;
    Ref<SceneObject> _noThanksButton;
    Ref<Text> _mysteryItemPercentage;
    Ref<SceneObject> _mysteryImage;
    Ref<SceneObject> _previewImage;
    Ref<Text> _previewName; // the won item's name, under its picture (may be absent)
    Ref<Image> _mysteryFillingImage;
    Ref<ParticleSystem> _confettiParticles;

    SceneObject* ContinueButton() const { return _continueButton.Get(); }
    SceneObject* UnlockMysteryUnlockableButton() const { return _unlockMysteryUnlockableButton.Get(); }
    SceneObject* NoThanksButton() const { return _noThanksButton.Get(); }
    Text* MysteryItemPercentage() const { return _mysteryItemPercentage.Get(); }
    SceneObject* MysteryImage() const { return _mysteryImage.Get(); }
    SceneObject* PreviewImage() const { return _previewImage.Get(); }
    Text* PreviewName() const { return _previewName.Get(); }
    Image* MysteryFillingImage() const { return _mysteryFillingImage.Get(); }

    static constexpr float ShakeStep = 10;
    static constexpr float ShakeStepTime = 0.02f;
    static constexpr int ShakeLoops = 10;
    static constexpr float SquashTime = 0.5f;

    void ResetButtonScale();
    void SetPercentageText(const std::string& text);
    void SetGiftFillAmount(float amount);
    void DisplayUnlockButtons();
    void DisplayContinueButton();
    void PlayMysteryGiftUnlockSequence();
    void Hide();

  private:
    void UnlockSequencePartOne();
    void UnlockSequencePartTwo();
    void UnlockSequencePartThree();
    static void Grow(SceneObject* button, Tween& tween, float duration);

    Tween continueScale;
    Tween unlockScale;
    Tween noThanksScale;
    Tween shakeX;
    Tween shakeY;
    Tween squashX;
    Tween squashY;
    Tween reveal;
};

} // namespace ps
