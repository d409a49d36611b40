/*
 * Backs an on/off button with the sound-effects flag held by UserConfig.
 */
#include "screens/ToggleSoundFX.h"

#include "common/UserConfig.h"

namespace ps {

bool ToggleSoundFX::IsOn() const {
    return UserConfig::SoundFX();
}

void ToggleSoundFX::Set(bool on) {
    UserConfig::SetSoundFX(on);
}

} // namespace ps
