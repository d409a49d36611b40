#pragma once
// A pressable element. onPress fires when a press lands on it, onRelease when that press ends,
// and onClick after onRelease when the release is over the button and the pointer never moved
// beyond the drag threshold. A button that is not interactable (its flag, or a display group
// above it) takes no presses but still blocks them.
//
// Its target graphic (the Image on the same object unless set) is tinted: the normal, pressed or
// disabled colour, faded over fadeDuration seconds of unscaled time.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/ui/CallbackList.h"
#include "platform/ui/IPointerHandler.h"

namespace ps {

class Graphic;

class Button : public Component, public IPointerHandler {
  public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;

    CallbackList<> onClick;
    CallbackList<> onPress;
    CallbackList<> onRelease;

    bool IsPressed() const { return pressed; }
    // The colour the target is tinted with now, and the one it is fading to.
    Color CurrentTint() const { return tint; }
    Color TargetTint() const;

    bool IsInteractable() const override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    void ApplyTint(Color c);

    bool pressed = false;
    Color tint = Color::White();
    Color fadeFrom = Color::White();
    Color fadeTo = Color::White();
    float fadeElapsed = 0;
};

} // namespace ps
