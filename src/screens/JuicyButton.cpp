#include "screens/JuicyButton.h"

#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "screens/VibrationManager.h"

namespace ps {

void JuicyButton::Awake() {
    Listen();
}

// Content may add the button after this component.
void JuicyButton::Start() {
    Listen();
}

void JuicyButton::Listen() {
    if (button) return;
    button = GameObject().GetComponent<Button>();
    if (!button) return;
    pressListener = button->onPress.AddListener([this] { OnPointerDown(); });
    releaseListener = button->onRelease.AddListener([this] { OnPointerUp(); });
}

SceneObject& JuicyButton::ScaledObject() const {
    SceneObject* target = scaledObject.Get();
    return target ? *target : GameObject();
}

void JuicyButton::OnPointerDown() {
    Button* b = button.Get();
    if (!b || !b->IsInteractable()) return;
    VibrationManager::VibrateMedium();
    if (!canScale) return;
    scaleTween.Kill();
    // Unscaled, like the button's tint: buttons keep their feel over a paused game.
    scaleTween = Tweens::Scale(ScaledObject().GetTransform(), scaleFactor, transitionTime)
                     .SetEase(Ease::OutBack)
                     .SetUnscaled();
    canScale = false;
}

// Whatever the button's state now, a shrunk button grows back.
void JuicyButton::OnPointerUp() {
    if (canScale) return;
    scaleTween.Kill();
    scaleTween = Tweens::Scale(ScaledObject().GetTransform(), 1.0f, transitionTime)
                     .SetEase(Ease::OutBack)
                     .SetUnscaled();
    canScale = true;
}

// A button switched off while held gets no release (its screen closed under the finger): it
// must not come back shrunk.
void JuicyButton::OnDisable() {
    if (canScale) return;
    scaleTween.Kill();
    ScaledObject().GetTransform().SetLocalScale(Vec3(1));
    canScale = true;
}

void JuicyButton::OnDestroy() {
    scaleTween.Kill();
    if (Button* b = button.Get()) {
        b->onPress.RemoveListener(pressListener);
        b->onRelease.RemoveListener(releaseListener);
    }
}

} // namespace ps
