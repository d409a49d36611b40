/*
 * Reads and writes the ambient sound setting through UserConfig, keeping no copy here.
 */
#include "screens/ToggleSoundAmbient.h"

#include "screens/UserConfig.h"

namespace ps {

bool ToggleSoundAmbient::IsOn() const {
    return UserConfig::AmbiantSound();
}

void ToggleSoundAmbient::Set(bool on) {
    UserConfig::SetAmbiantSound(on);
}

} // namespace ps
