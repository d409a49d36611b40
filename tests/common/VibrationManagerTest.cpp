/*
 * Calls the static vibration functions against a fake haptics service that records each preset
 * played and each amplitude change. The tests cover the on/off setting, the medium amplitude that
 * grows with use, and the reset. Vibration is switched through UserConfig, or through the raw
 * stored value, and the results are read from the fake. The start amplitudes are static and get
 * recorded when a component starts, so the reset test attaches one and steps the world before
 * changing anything.
 */
#include "common/VibrationManager.h"

#include "common/UserConfig.h"
#include "platform/core/Engine.h"
#include "platform/services/FakeHaptics.h"
#include "platform/services/HapticsService.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PreferenceStore.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <thread>

namespace ps {
namespace {

// The world's haptics start at light 50, medium 100, heavy 150.
class VibrationManagerTest : public ::testing::Test {
  protected:
    test::TestWorld world;
    // Refers into world, so world has to be declared first.
    FakeHaptics& haptics = world.haptics;
};

struct Operation {
    void (*vibrate)();
    HapticKind kind;
};

const Operation operations[] = {
    {VibrationManager::VibrateLight, HapticKind::LightImpact},
    {VibrationManager::VibrateMedium, HapticKind::MediumImpact},
    {VibrationManager::VibrateHeavy, HapticKind::HeavyImpact},
    {VibrationManager::VibrateSuccess, HapticKind::Success},
    {VibrationManager::VibrateWarning, HapticKind::Warning},
    {VibrationManager::VibrateFailure, HapticKind::Failure},
    {VibrationManager::VibrateSelection, HapticKind::Selection},
};

TEST_F(VibrationManagerTest, EachOperationPlaysItsPresetWhileVibrationIsOn) {
    UserConfig::SetVibration(true);
    for (const Operation& op : operations) {
        // Cleared each round, so the count of one and the amplitude check concern this operation
        // alone.
        haptics.Clear();
        op.vibrate();
        ASSERT_EQ(haptics.played.size(), 1u) << HapticKindName(op.kind);
        EXPECT_EQ(haptics.played[0].kind, op.kind);
        // Only the medium impact changes an amplitude.
        EXPECT_EQ(haptics.amplitudeChanges.empty(), op.kind != HapticKind::MediumImpact)
            << HapticKindName(op.kind);
    }
}

TEST_F(VibrationManagerTest, NothingPlaysAndNoAmplitudeMovesWhileVibrationIsOff) {
    // A stored 2 counts as off just as 0 does: the setting is not read as "anything but zero".
    // SetVibration takes a bool and could not store a 2, hence the direct write.
    for (int stored : {0, 2}) {
        PlayerPrefs::SetInt("UserConfig_Vibration", stored);
        for (const Operation& op : operations)
            op.vibrate();
        EXPECT_TRUE(haptics.played.empty()) << stored;
        EXPECT_TRUE(haptics.amplitudeChanges.empty()) << stored;
        EXPECT_EQ(haptics.MediumAmplitude(), 100);
    }
}

TEST_F(VibrationManagerTest, VibrationIsOnOnAFreshInstall) {
    VibrationManager::VibrateHeavy();
    EXPECT_EQ(haptics.Kinds(), std::vector{HapticKind::HeavyImpact});
}

TEST_F(VibrationManagerTest, EveryMediumHapticIsFifteenStrongerThanTheLast) {
    UserConfig::SetVibration(true);
    for (int i = 0; i < 3; ++i)
        VibrationManager::VibrateMedium();
    EXPECT_EQ(haptics.MediumAmplitude(), 145);
    // Each entry holds the amplitude in force at the moment of playing: 100 + 15 = 115, then 130,
    // then 145.
    const std::vector<FakeHaptics::Played> expected = {
        {HapticKind::MediumImpact, 115}, {HapticKind::MediumImpact, 130}, {HapticKind::MediumImpact, 145}};
    EXPECT_EQ(haptics.played, expected); // raised before it plays
    EXPECT_EQ(haptics.LightAmplitude(), 50);
    EXPECT_EQ(haptics.HeavyAmplitude(), 150);
}

TEST_F(VibrationManagerTest, MediumAmplitudeStopsAt255) {
    UserConfig::SetVibration(true);
    // 245 + 15 would be 260, so the first call already meets the ceiling and the next two must
    // stay on it.
    haptics.SetMediumAmplitude(245);
    for (int i = 0; i < 3; ++i)
        VibrationManager::VibrateMedium();
    EXPECT_EQ(haptics.MediumAmplitude(), 255);
    ASSERT_EQ(haptics.played.size(), 3u);
    EXPECT_EQ(haptics.played[0].amplitude, 255);
    EXPECT_EQ(haptics.played[2].amplitude, 255);
}

TEST_F(VibrationManagerTest, ResetBringsBackTheAmplitudesRecordedAtStart) {
    world.Object("Vibration")->AddComponent<VibrationManager>();
    // The component records the amplitudes when it starts, which takes a step of the world.
    world.Step();
    EXPECT_EQ(VibrationManager::mediumAmplitudeAtStart, 100);
    EXPECT_EQ(VibrationManager::lightAmplitudeAtStart, 50);
    EXPECT_EQ(VibrationManager::heavyAmplitudeAtStart, 150);

    UserConfig::SetVibration(true);
    VibrationManager::VibrateMedium();
    VibrationManager::VibrateMedium();
    // Light and heavy are moved by hand because no vibration changes them; the reset must restore
    // all three, not just the medium one, now at 130.
    haptics.SetLightAmplitude(7);
    haptics.SetHeavyAmplitude(250);
    VibrationManager::ResetVibrations();
    EXPECT_EQ(haptics.MediumAmplitude(), 100);
    EXPECT_EQ(haptics.LightAmplitude(), 50);
    EXPECT_EQ(haptics.HeavyAmplitude(), 150);
}

TEST_F(VibrationManagerTest, ResetBeforeAnyStartLeavesTheServiceAlone) {
    // A fresh thread: no VibrationManager has started there.
    std::thread fresh([] {
        FakeHaptics own{50, 100, 150};
        // Puts this thread's own fake in place as the service, so a reset that wrote anything
        // would show in its amplitudeChanges.
        HapticsService::Scope ownScope(own);
        VibrationManager::ResetVibrations();
        EXPECT_TRUE(own.amplitudeChanges.empty());
    });
    fresh.join();
}

} // namespace
} // namespace ps
