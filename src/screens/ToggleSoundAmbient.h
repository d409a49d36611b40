#pragma once
// The ambient-sound button of the settings screen.
#include "screens/SettingToggle.h"

namespace ps {

class ToggleSoundAmbient : public SettingToggle {
  public:
    void Toggle() override;

  protected:
    bool IsOn() const override;
};

} // namespace ps
