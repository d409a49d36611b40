#pragma once
// A sliding switch: a background (which carries the switch's button) whose colour goes to
// `colorOn` or `colorOff`, and a knob that slides between two mirrored horizontal places.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CallbackList.h"
#include "screens/ToggleState.h"

namespace ps {

class Image;

class ToggleButton : public Component {
  public:
    Ref<Image> background; // content; the switch's button sits on its object
    Ref<Image> button;     // content: the knob
    ToggleState initialState = ToggleState::NONE;
    Color colorOn{0, 1, 0, 1};
    float animationDuration = 0.5f;
    CallbackList<> onSwitchedOn;  // content
    CallbackList<> onSwitchedOff; // content
    Color colorOff{0.5f, 0.5f, 0.5f, 1};
    bool isOn = false;

    void Awake() override;
    void Start() override;

    void Switch();
    void SwitchOn();
    void SwitchOff();
    void LockButton();
    void UnlockButton();

  private:
    void Slide(bool on);
    Tween colorTween;
    Tween knobTween;
};

} // namespace ps
