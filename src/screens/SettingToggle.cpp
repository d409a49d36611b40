/*
 * Flips a stored setting through the subclass's Set and shows the picture that matches; the state
 * is read back through IsOn, not remembered here.
 */
#include "screens/SettingToggle.h"

#include "common/VibrationManager.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "services/SDKEventManager.h"

#include <string>

namespace ps {

bool SettingToggle::ReferencesSet() const {
    return ButtonImage && !ON.empty() && !OFF.empty();
}

void SettingToggle::Show(bool on) {
    if (!ReferencesSet()) return;
    ButtonImage->sprite = on ? ON : OFF;
}

void SoundSettingToggle::Toggle() {
    // Flipped before the check, so a button without its pictures still changes the setting.
    Set(!IsOn());
    if (!ReferencesSet()) {
        Log::Error("{} : One or more public references aren't set. ", ClassName());
        return;
    }
    VibrationManager::VibrateMedium();
    Show(IsOn());
    SDKEventManager::CustomEvent(std::string(EventPrefix()) + (IsOn() ? "True" : "False"));
}

} // namespace ps
