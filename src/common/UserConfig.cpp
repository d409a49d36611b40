/*
 * Maps each player setting to one preference key and supplies the default used while nothing is
 * stored. The boolean settings pass through ReadBool and WriteBool, which hold the 1 / 0 encoding
 * in one place; the quality level goes to the store as a plain integer. Sound setters also have
 * GameSounds apply the change, and the gamepad setting keeps a cached copy guarded by a flag.
 */
#include "common/UserConfig.h"

#include "common/GameSounds.h"
#include "platform/store/PlayerPrefs.h"

namespace ps {

// The default travels as 1 or 0 so that it passes the same comparison as a stored value. A stored
// 2 reads false even where the default is true.
bool UserConfig::ReadBool(std::string_view key, bool defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void UserConfig::WriteBool(std::string_view key, bool value) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}

bool UserConfig::SoundFX() {
    return ReadBool(KeySoundFX, true);
}
// The store already holds the new value when GameSounds is called, so keep this order.
void UserConfig::SetSoundFX(bool isON) {
    WriteBool(KeySoundFX, isON);
    GameSounds::ApplySettings(); // heard at once
}

bool UserConfig::AmbiantSound() {
    return ReadBool(KeyAmbiantSound, true);
}
void UserConfig::SetAmbiantSound(bool isON) {
    WriteBool(KeyAmbiantSound, isON);
    GameSounds::ApplySettings();
}

bool UserConfig::Vibration() {
    return ReadBool(KeyVibration, true);
}
void UserConfig::SetVibration(bool isON) {
    WriteBool(KeyVibration, isON);
}

bool UserConfig::AutoConnectFacebook() {
    return ReadBool(KeyAutoConnectFacebook, false);
}
void UserConfig::SetFacebookAutoLogin(bool isON) {
    WriteBool(KeyAutoConnectFacebook, isON);
}

bool UserConfig::Notifications() {
    return ReadBool(KeyNotifications, false);
}
void UserConfig::SetNotification(bool isON) {
    WriteBool(KeyNotifications, isON);
}

// The flag starts true, so a thread's first call reads the store; later calls return the copy
// until the setter raises the flag again.
bool UserConfig::GamepadButtons() {
    if (modifiedGamepadSetting) {
        cacheGamepadButtons = ReadBool(KeyGamepadButtons, false);
        modifiedGamepadSetting = false;
    }
    return cacheGamepadButtons;
}

// Raises only the calling thread's flag, since flag and copy are both per thread.
void UserConfig::SetGamepadButtons(bool isON) {
    modifiedGamepadSetting = true;
    WriteBool(KeyGamepadButtons, isON);
}

bool UserConfig::BatterySaver() {
    return ReadBool(KeyBatterySaver, false);
}
void UserConfig::BatterySaver(bool isON) {
    WriteBool(KeyBatterySaver, isON);
}

bool UserConfig::LeftHanded() {
    return ReadBool(KeyLeftHanded, false);
}
void UserConfig::LeftHanded(bool isON) {
    WriteBool(KeyLeftHanded, isON);
}

bool UserConfig::EasyMode() {
    return ReadBool(KeyEasyMode, false);
}
void UserConfig::EasyMode(bool isON) {
    WriteBool(KeyEasyMode, isON);
}

// The number is passed through as stored, with no range check here.
int UserConfig::QualityLevel() {
    return PlayerPrefs::GetInt(KeyQualityLevel, 3);
}
void UserConfig::QualityLevel(int value) {
    PlayerPrefs::SetInt(KeyQualityLevel, value);
}

bool UserConfig::ShowControls() {
    return ReadBool(KeyShowControls, true);
}
void UserConfig::ShowControls(bool isON) {
    WriteBool(KeyShowControls, isON);
}
void UserConfig::SetShowControls(bool isON) {
    WriteBool(KeyShowControls, isON);
}

} // namespace ps
