#include "screens/JuicyButton.h"

#include "common/GameSounds.h"
#include "common/VibrationManager.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

#include <memory>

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
    GameSounds::Play(GameSounds::Click);
    if (!canScale) return;
    ScaleTo(scaleFactor);
    canScale = false;
}

// Whatever the button's state now, a shrunk button grows back.
void JuicyButton::OnPointerUp() {
    if (canScale) return;
    ScaleTo(1);
    canScale = true;
}

// The screens scale their buttons too (a result screen shrinks its collect button away once it
// is clicked): the bounce gives way to any other tween that writes the scale meanwhile, instead
// of putting the button back when it ends.
void JuicyButton::ScaleTo(float to) {
    scaleTween.Kill();
    SceneObject& target = ScaledObject();
    Transform* t = &target.GetTransform();
    struct Written {
        Vec3 last{1};
        bool yielded = false;
    };
    auto written = std::make_shared<Written>();
    auto get = [t, written] {
        written->last = t->LocalScale();
        return t->LocalScale();
    };
    auto set = [t, written](Vec3 v) {
        if (written->yielded || t->LocalScale() != written->last) {
            written->yielded = true;
            return;
        }
        t->SetLocalScale(v);
        written->last = v;
    };
    // Unscaled, like the button's tint: buttons keep their feel over a paused game.
    scaleTween =
        Tweens::To(get, set, Vec3(to), transitionTime).SetLink(&target).SetEase(Ease::OutBack).SetUnscaled();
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
