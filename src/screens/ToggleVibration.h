#pragma once
// The vibration button of the settings screen: turning vibration on is felt at once.
#include "screens/SettingToggle.h"

namespace ps {

class ToggleVibration : public SettingToggle {
  public:
    void Toggle() override;

  protected:
    bool IsOn() const override;
};

} // namespace ps
