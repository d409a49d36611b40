#pragma once
// What the three icon buttons of the settings screen share: the button's image, its ON and OFF
// pictures (sprite names), and showing the stored state before the first frame.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

namespace ps {

class Image;

class SettingToggle : public Component {
  public:
    Ref<Image> ButtonImage; // content
    std::string ON;         // content: the picture while the setting is on
    std::string OFF;        // content: the picture while it is off

    void Awake() override { PS_INVOCABLE(Toggle); }
    void Start() override { Show(IsOn()); }

    virtual void Toggle() = 0;

  protected:
    virtual bool IsOn() const = 0;
    bool ReferencesSet() const;
    void Show(bool on);
};

// The two sound buttons: flip the stored setting, then (pictures set) a medium haptic, the
// picture of the new state and the analytics event `EventPrefix()` + "True" or "False".
class SoundSettingToggle : public SettingToggle {
  public:
    void Toggle() final;

  protected:
    virtual void Set(bool on) = 0;
    virtual const char* ClassName() const = 0;
    virtual const char* EventPrefix() const = 0;
};

} // namespace ps
