/*
 * Flips the vibration flag in UserConfig and redraws the button from it.
 */
#include "screens/ToggleVibration.h"
#include "common/UserConfig.h"
#include "common/VibrationManager.h"
#include "platform/core/Log.h"

namespace ps {

bool ToggleVibration::IsOn() const {
    return UserConfig::Vibration();
}

void ToggleVibration::Toggle() {
    UserConfig::SetVibration(!UserConfig::Vibration());
    // The setting is already changed here; missing references cost only the redraw and the buzz.
    if (!ReferencesSet()) {
        Log::Error("ToggleVibration : One or more public references aren't set. ");
        return;
    }
    Show(IsOn());
    if (IsOn()) VibrationManager::VibrateMedium();
}

} // namespace ps
