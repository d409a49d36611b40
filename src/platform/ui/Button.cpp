#include "platform/ui/Button.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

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
    if (!targetGraphic) targetGraphic = GameObject().GetComponent<Graphic>();
    ApplyTint(TargetTint());
}

void Button::Update() {
    const Color target = TargetTint();
    if (tint == target) return;
    if (fadeDuration <= 0) {
        ApplyTint(target);
        return;
    }
    // Each channel moves at the speed that crosses the whole range in fadeDuration.
    const float step = Time::UnscaledDeltaTime() / fadeDuration;
    auto toward = [step](float a, float b) { return math::MoveTowards(a, b, step); };
    ApplyTint({toward(tint.r, target.r), toward(tint.g, target.g), toward(tint.b, target.b),
               toward(tint.a, target.a)});
}

void Button::OnDisable() {
    pressed = false;
    ApplyTint(normalColor);
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed = true;
    onPress.Invoke();
}

void Button::OnPointerUp(const PointerEventData&) {
    if (!pressed) return;
    pressed = false;
    onRelease.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

} // namespace ps
