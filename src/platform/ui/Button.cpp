/*
 * Turns pointer events into callbacks and keeps a tint in step with the button's state. Update
 * compares the wanted colour with the one being faded to, so a changed flag, group or colour field
 * needs no notification.
 */
#include "platform/ui/Button.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace ps {

void Button::Awake() {
    RectTransform::Of(GameObject());
    if (!targetGraphic) targetGraphic = GameObject().GetComponent<Graphic>();
}

bool Button::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && !IsDestroying() &&
           CanvasGroup::Effective(GameObject()).interactable;
}

Color Button::TargetTint() const {
    if (!IsInteractable()) return disabledColor;
    return pressed ? pressedColor : normalColor;
}

void Button::ApplyTint(Color c) {
    tint = c;
    if (Graphic* g = targetGraphic.Get()) g->SetTint(c);
}

void Button::Start() {
    // Tries again for a graphic added after Awake.
    if (!targetGraphic) targetGraphic = GameObject().GetComponent<Graphic>();
    fadeTo = TargetTint();
    ApplyTint(fadeTo);
}

void Button::Update() {
    const Color target = TargetTint();
    if (target != fadeTo) {
        // A new state fades from wherever the tint is now, over the whole duration.
        fadeFrom = tint;
        fadeTo = target;
        fadeElapsed = 0;
    }
    if (tint == fadeTo) return;
    fadeElapsed += Time::UnscaledDeltaTime();
    // With a duration of 0.1, 0.05 seconds gives t = 0.5. A duration of zero or less jumps to the
    // end and avoids the division.
    const float t = fadeDuration > 0 ? fadeElapsed / fadeDuration : 1.0f;
    ApplyTint(t >= 1 ? fadeTo : Lerp(fadeFrom, fadeTo, t));
}

void Button::OnDisable() {
    // A pointer up arriving after this fires no onRelease.
    pressed = false;
    fadeTo = normalColor;
    ApplyTint(normalColor);
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed = true;
    onPress.Invoke();
}

void Button::OnPointerUp(const PointerEventData&) {
    // Checks the press, not IsInteractable, so a button switched off while held still reports its
    // release.
    if (!pressed) return;
    pressed = false;
    onRelease.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

} // namespace ps
