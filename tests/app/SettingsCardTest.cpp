// The title's settings card in the game scene: its icon buttons flip the stored settings, the
// vibration button buzzes once when it turns vibration on and is silent when it turns it off, and
// the sound-effects button silences the game's sounds at once.
#include "app/bots/BotInput.h"
#include "common/UserConfig.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Trace.h"
#include "support/ReturningPlayerGame.h"

#include <gtest/gtest.h>

#include <string>

namespace ps::test {
namespace {

struct Haptics final : TraceSink {
    int count = 0;
    void OnRecord(std::string_view type, const nlohmann::json&) override {
        count += type == "haptic" ? 1 : 0;
    }
};

struct SettingsCard : ReturningPlayerGame {
    SettingsCard() : ReturningPlayerGame(2) { Seconds(1); }
    // A finger's tap on the named button, and the frames for it to land.
    bool Tap(const char* button) {
        BotInput fingers(Engine());
        if (!fingers.TapButton(button)) return false;
        Seconds(0.3f);
        return true;
    }
};

TEST(SettingsCard, TheIconButtonsFlipTheirSettingsWithTheHapticsTheirTogglesGive) {
    SettingsCard game;
    Haptics haptics;
    ASSERT_FALSE(UserConfig::Vibration()) << "each game scene starts with vibration off";
    ASSERT_TRUE(game.Tap("SettingsButton"));

    ASSERT_TRUE(game.Tap("VibrationButton"));
    EXPECT_TRUE(UserConfig::Vibration());
    EXPECT_EQ(haptics.count, 1) << "turned on: one medium haptic";
    ASSERT_TRUE(game.Tap("VibrationButton"));
    EXPECT_FALSE(UserConfig::Vibration());
    EXPECT_EQ(haptics.count, 1) << "turned off: silent";

    AudioSystem& audio = game.Engine().GetSystem<AudioSystem>();
    ASSERT_TRUE(audio.EffectsOn());
    ASSERT_TRUE(game.Tap("SoundFXButton"));
    EXPECT_FALSE(UserConfig::SoundFX());
    EXPECT_FALSE(audio.EffectsOn()) << "the game's sounds stop at once";
    EXPECT_EQ(haptics.count, 1) << "vibration is off";
    ASSERT_TRUE(game.Tap("AmbientButton"));
    EXPECT_FALSE(UserConfig::AmbiantSound());
    EXPECT_FALSE(audio.AmbientOn());
}

} // namespace
} // namespace ps::test
