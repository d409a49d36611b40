/*
 * A two-state switch: SwitchOn and SwitchOff set the flag, start the slide of knob and background
 * colour, then fire the matching event without waiting for the slide to end. Start fires the event
 * of the stored state but leaves the flag and the knob alone. Locking only affects the
 * background's button and the knob's opacity, so calls from code still switch a locked toggle.
 */
#include "screens/ToggleButton.h"

#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace ps {

void ToggleButton::Awake() {
    PS_INVOCABLE(Switch);
    PS_INVOCABLE(SwitchOn);
    PS_INVOCABLE(SwitchOff);
    PS_INVOCABLE(LockButton);
    PS_INVOCABLE(UnlockButton);
}

void ToggleButton::Start() {
    // The off colour is whatever the background has at this moment, so nothing may tint it before
    // Start runs.
    if (Image* back = background.Get()) colorOff = back->color;
    // The stored choice is applied; the switch itself is set by whoever knows it.
    if (initialState == ToggleState::OFF) onSwitchedOff.Invoke();
    if (initialState == ToggleState::ON) onSwitchedOn.Invoke();
}

void ToggleButton::Switch() {
    if (isOn)
        SwitchOff();
    else
        SwitchOn();
}

void ToggleButton::SwitchOn() {
    // Set before the event fires, so a listener that reads the flag sees the new state.
    isOn = true;
    Slide(true);
    onSwitchedOn.Invoke();
}

void ToggleButton::SwitchOff() {
    isOn = false;
    Slide(false);
    onSwitchedOff.Invoke();
}

void ToggleButton::Slide(bool on) {
    // A quick second tap finishes the first slide before the next one starts.
    colorTween.Complete();
    knobTween.Complete();
    if (Image* back = background.Get()) {
        Ref<Image> target(back);
        colorTween = Tweens::ColorTo([target] { return target ? target->color : Color(); },
                                     [target](Color c) {
                                         if (Image* i = target.Get()) i->color = c;
                                     },
                                     on ? colorOn : colorOff, animationDuration)
                         .SetLink(&back->GameObject());
    }
    if (Image* knob = button.Get()) {
        RectTransform& rect = RectTransform::Of(knob->GameObject());
        Ref<Image> target(knob);
        // The target mirrors the knob's present place: from -30 it slides to 30, and from there
        // back to -30. That is why the earlier slide has to be completed first: read halfway, at
        // -10, the target would be 10 and the knob would no longer reach its ends.
        const float to = -rect.AnchoredPosition().x;
        knobTween =
            Tweens::To(
                [target] {
                    return target ? RectTransform::Of(target->GameObject()).AnchoredPosition().x : 0.0f;
                },
                [target](float x) {
                    if (!target) return;
                    RectTransform& r = RectTransform::Of(target->GameObject());
                    // The knob moves in whole units, and y is read afresh so that the slide
                    // changes x alone.
                    r.SetAnchoredPosition({std::round(x), r.AnchoredPosition().y});
                },
                to, animationDuration)
                .SetLink(&knob->GameObject());
    }
}

void ToggleButton::LockButton() {
    if (Image* back = background.Get())
        if (Button* b = back->GameObject().GetComponent<Button>()) b->interactable = false;
    // Only alpha changes, to about 0.29, so the knob keeps its colour and unlocking merely
    // restores full opacity.
    if (Image* knob = button.Get()) knob->color.a = 75.0f / 255.0f;
}

void ToggleButton::UnlockButton() {
    if (Image* back = background.Get())
        if (Button* b = back->GameObject().GetComponent<Button>()) b->interactable = true;
    if (Image* knob = button.Get()) knob->color.a = 1;
}

} // namespace ps
