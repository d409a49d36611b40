#pragma once
// The ambient-sound button of the settings screen.
#include "screens/SettingToggle.h"

namespace ps {

class ToggleSoundAmbient : public SoundSettingToggle {
  protected:
    bool IsOn() const override;
    void Set(bool on) override;
    const char* ClassName() const override { return "ToggleSoundAmbient"; }
    const char* EventPrefix() const override { return "Toggle:SoundEnvironement:"; }
};

} // namespace ps
