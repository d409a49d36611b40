/*
 * Flips the stored vibration setting, then passes the new state to Show and vibrates if it was
 * just turned on.
 */
#include "platform/core/Log.h"
#include "screens/ToggleVibration.h"
#include "screens/UserConfig.h"
#include "screens/VibrationManager.h"

namespace ps {

bool ToggleVibration::IsOn() const {
    return UserConfig::Vibration();
}

void ToggleVibration::Toggle() {
    // Saved before the reference check, so a button with unset references still changes the
    // setting.
    UserConfig::SetVibration(!UserConfig::Vibration());
    if (!ReferencesSet()) {
        Log::Error("ToggleVibration : One or more public references aren't set. ");
        return;
    }
    Show(IsOn());
    if (IsOn()) VibrationManager::VibrateMedium();
}

} // namespace ps
