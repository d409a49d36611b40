/*
 * Backs an on/off button with the ambient-sound flag held by UserConfig.
 */
#include "screens/ToggleSoundAmbient.h"

#include "common/UserConfig.h"

namespace ps {

bool ToggleSoundAmbient::IsOn() const {
    return UserConfig::AmbiantSound();
}

void ToggleSoundAmbient::Set(bool on) {
    UserConfig::SetAmbiantSound(on);
}

} // namespace ps
