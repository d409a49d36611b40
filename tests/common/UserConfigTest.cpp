/*
 * Checks the user settings against the preference store beneath them: defaults, keys, stored
 * numbers and caching. Most boolean settings run through one table of keys and function pointers,
 * so a new one needs just another row. Tests write through UserConfig and read through
 * PlayerPrefs, or the other way round, to pin the stored format. The gamepad setting is tested
 * apart because it keeps a cached value.
 */
#include "common/UserConfig.h"

#include "platform/store/PlayerPrefs.h"
#include "platform/store/PreferenceStore.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace ps {
namespace {

class UserConfigTest : public ::testing::Test {
  protected:
    // The flag is static and would carry over between tests; true makes the next gamepad read go
    // to the store.
    void SetUp() override { UserConfig::modifiedGamepadSetting = true; } // as at process start

    test::TestWorld world;
    std::unique_ptr<PreferenceStore>& store = world.store;
};

// One setting under test: its key, its reader and writer, and the value it reads as when nothing
// is stored.
struct BoolSetting {
    const char* key;
    bool (*read)();
    void (*write)(bool);
    bool freshValue;
};

// Where reader and writer share a name, the pointer types in BoolSetting pick the right overload.
// ShowControls has two rows because two writers lead to the same key.
const BoolSetting boolSettings[] = {
    {"UserConfig_SoundFX", UserConfig::SoundFX, UserConfig::SetSoundFX, true},
    {"UserConfig_AmbiantSound", UserConfig::AmbiantSound, UserConfig::SetAmbiantSound, true},
    {"UserConfig_Vibration", UserConfig::Vibration, UserConfig::SetVibration, true},
    {"UserConfig_AutoConnectFacebook", UserConfig::AutoConnectFacebook, UserConfig::SetFacebookAutoLogin,
     false},
    {"UserConfig_Notifications", UserConfig::Notifications, UserConfig::SetNotification, false},
    {"UsercConfig_BatterySaver", UserConfig::BatterySaver, UserConfig::BatterySaver, false},
    {"UserConfig_LeftHanded", UserConfig::LeftHanded, UserConfig::LeftHanded, false},
    {"UserConfig_EasyMode", UserConfig::EasyMode, UserConfig::EasyMode, false},
    {"UserConfig_ShowControls", UserConfig::ShowControls, UserConfig::ShowControls, true},
    {"UserConfig_ShowControls", UserConfig::ShowControls, UserConfig::SetShowControls, true},
};

TEST_F(UserConfigTest, FreshInstallDefaults) {
    for (const BoolSetting& s : boolSettings)
        EXPECT_EQ(s.read(), s.freshValue) << s.key;
    EXPECT_FALSE(UserConfig::GamepadButtons());
    EXPECT_EQ(UserConfig::QualityLevel(), 3);
    EXPECT_FALSE(store->HasKey("UserConfig_QualityLevel")); // reading writes nothing
}

TEST_F(UserConfigTest, BooleanSettingsAreOneOrZeroUnderTheirKeysAndOnlyOneReadsTrue) {
    for (const BoolSetting& s : boolSettings) {
        // The opposite of the default goes first, so a write that did nothing would be noticed.
        // For SoundFX, which starts as true, this stores 0, and the second write stores 1.
        s.write(!s.freshValue);
        EXPECT_EQ(PlayerPrefs::GetInt(s.key, -1), s.freshValue ? 0 : 1) << s.key;
        EXPECT_EQ(s.read(), !s.freshValue) << s.key;
        s.write(s.freshValue);
        EXPECT_EQ(PlayerPrefs::GetInt(s.key, -1), s.freshValue ? 1 : 0) << s.key;

        // Exactly 1 counts as true; 2, -1 and 10 read as false just like 0, even for settings that
        // default to true.
        for (int stored : {2, -1, 0, 10}) {
            PlayerPrefs::SetInt(s.key, stored);
            EXPECT_FALSE(s.read()) << s.key << " stored " << stored;
        }
        PlayerPrefs::SetInt(s.key, 1);
        EXPECT_TRUE(s.read()) << s.key;
        // Empties the store, so that a later row with the same key does not start from this row's
        // value.
        store->DeleteAll();
    }
}

TEST_F(UserConfigTest, BatterySaverLivesOnlyUnderItsOwnKeySpelling) {
    // A value under the regular spelling must have no effect; the setting reads and writes the key
    // with the extra c.
    PlayerPrefs::SetInt("UserConfig_BatterySaver", 1);
    EXPECT_FALSE(UserConfig::BatterySaver());
    UserConfig::BatterySaver(true);
    EXPECT_EQ(PlayerPrefs::GetInt("UsercConfig_BatterySaver", 0), 1);
}

TEST_F(UserConfigTest, QualityLevelIsTheStoredNumberItself) {
    // Negative and larger numbers come back as they are, with no clamping. The fallback of 99 is
    // not among them, so a missing write would show.
    for (int level : {0, 1, 5, -2}) {
        UserConfig::QualityLevel(level);
        EXPECT_EQ(PlayerPrefs::GetInt("UserConfig_QualityLevel", 99), level);
        EXPECT_EQ(UserConfig::QualityLevel(), level);
    }
}

TEST_F(UserConfigTest, GamepadSettingIsReadFromTheStoreOncePerChange) {
    PlayerPrefs::SetInt("UserConfig_GamepadButtons", 1);
    EXPECT_TRUE(UserConfig::GamepadButtons()); // first read goes to the store

    PlayerPrefs::SetInt("UserConfig_GamepadButtons", 0); // behind the cache's back
    EXPECT_TRUE(UserConfig::GamepadButtons());
    EXPECT_TRUE(UserConfig::GamepadButtons());

    // The setter writes the store and also makes the next read fetch the value anew.
    UserConfig::SetGamepadButtons(false);
    EXPECT_EQ(PlayerPrefs::GetInt("UserConfig_GamepadButtons", -1), 0);
    EXPECT_FALSE(UserConfig::GamepadButtons());

    PlayerPrefs::SetInt("UserConfig_GamepadButtons", 1);
    // The read above has cached false again, so the 1 written directly is not seen.
    EXPECT_FALSE(UserConfig::GamepadButtons());

    UserConfig::SetGamepadButtons(true);
    EXPECT_TRUE(UserConfig::GamepadButtons());
    // Another direct write, this time after true was cached; the cached answer stands whatever
    // number is stored.
    PlayerPrefs::SetInt("UserConfig_GamepadButtons", 2);
    EXPECT_TRUE(UserConfig::GamepadButtons());
}

} // namespace
} // namespace ps
