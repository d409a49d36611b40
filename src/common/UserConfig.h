#pragma once
// The player's settings. Each one is a key of the preference store, read on every request and
// written at once on every change; booleans are stored as 1 / 0 and read true only for 1.
#include "platform/core/Component.h"

#include <string_view>

namespace ps {

class UserConfig : public Component {
  public:
    static bool SoundFX();
    static void SetSoundFX(bool isON);
    static bool AmbiantSound();
    static void SetAmbiantSound(bool isON);
    static bool Vibration();
    static void SetVibration(bool isON);
    static bool AutoConnectFacebook();
    static void SetFacebookAutoLogin(bool isON);
    static bool Notifications();
    static void SetNotification(bool isON);
    // Cached: the store is read again only after SetGamepadButtons.
    static bool GamepadButtons();
    static void SetGamepadButtons(bool isON);

    static bool BatterySaver();
    static void BatterySaver(bool isON);
    static bool LeftHanded();
    static void LeftHanded(bool isON);
    static bool EasyMode();
    static void EasyMode(bool isON);
    static int QualityLevel();
    static void QualityLevel(int value);
    static bool ShowControls();
    static void ShowControls(bool isON);
    static void SetShowControls(bool isON);

    // Per thread, since every simulator thread runs a game of its own.
    static inline thread_local bool modifiedGamepadSetting = true;
    static inline thread_local bool cacheGamepadButtons = false;

    static constexpr std::string_view KeySoundFX = "UserConfig_SoundFX";
    static constexpr std::string_view KeyAmbiantSound = "UserConfig_AmbiantSound";
    static constexpr std::string_view KeyVibration = "UserConfig_Vibration";
    static constexpr std::string_view KeyAutoConnectFacebook = "UserConfig_AutoConnectFacebook";
    static constexpr std::string_view KeyNotifications = "UserConfig_Notifications";
    static constexpr std::string_view KeyGamepadButtons = "UserConfig_GamepadButtons";
    // "Userc", not "User": saved data already lives under this exact key.
    static constexpr std::string_view KeyBatterySaver = "UsercConfig_BatterySaver";
    static constexpr std::string_view KeyLeftHanded = "UserConfig_LeftHanded";
    static constexpr std::string_view KeyEasyMode = "UserConfig_EasyMode";
    static constexpr std::string_view KeyQualityLevel = "UserConfig_QualityLevel";
    static constexpr std::string_view KeyShowControls = "UserConfig_ShowControls";

  private:
    static bool ReadBool(std::string_view key, bool defaultValue);
    static void WriteBool(std::string_view key, bool value);
};

} // namespace ps
