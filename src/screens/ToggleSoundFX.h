#pragma once
// The sound-effects button of the settings screen.
#include "screens/SettingToggle.h"

namespace ps {

class ToggleSoundFX : public SettingToggle {
  public:
    void Toggle() override;

  protected:
    bool IsOn() const override;
};

} // namespace ps
