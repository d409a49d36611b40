#include "platform/core/Log.h"
#include "screens/ToggleSoundFX.h"
#include "screens/UserConfig.h"
#include "screens/VibrationManager.h"
#include "services/SDKEventManager.h"

#include <string>

namespace ps {

bool ToggleSoundFX::IsOn() const {
    return UserConfig::SoundFX();
}

void ToggleSoundFX::Toggle() {
    UserConfig::SetSoundFX(!UserConfig::SoundFX());
    if (!ReferencesSet()) {
        Log::Error("ToggleSoundFX : One or more public references aren't set. ");
        return;
    }
    VibrationManager::VibrateMedium();
    Show(IsOn());
    SDKEventManager::CustomEvent(std::string("Toggle:SoundFX:") + (IsOn() ? "True" : "False"));
}

} // namespace ps
