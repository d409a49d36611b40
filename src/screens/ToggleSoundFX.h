#pragma once
// The sound-effects button of the settings screen.
#include "screens/SettingToggle.h"

namespace ps {

class ToggleSoundFX : public SoundSettingToggle {
  protected:
    bool IsOn() const override;
    void Set(bool on) override;
    const char* ClassName() const override { return "ToggleSoundFX"; }
    const char* EventPrefix() const override { return "Toggle:SoundFX:"; }
};

} // namespace ps
