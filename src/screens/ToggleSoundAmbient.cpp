#include "platform/core/Log.h"
#include "screens/ToggleSoundAmbient.h"
#include "screens/UserConfig.h"
#include "screens/VibrationManager.h"
#include "services/SDKEventManager.h"

#include <string>

namespace ps {

bool ToggleSoundAmbient::IsOn() const {
    return UserConfig::AmbiantSound();
}

void ToggleSoundAmbient::Toggle() {
    UserConfig::SetAmbiantSound(!UserConfig::AmbiantSound());
    if (!ReferencesSet()) {
        Log::Error("ToggleSoundAmbient : One or more public references aren't set. ");
        return;
    }
    VibrationManager::VibrateMedium();
    Show(IsOn());
    SDKEventManager::CustomEvent(std::string("Toggle:SoundEnvironement:") + (IsOn() ? "True" : "False"));
}

} // namespace ps
