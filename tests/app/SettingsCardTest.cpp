// The title's settings card in the game scene: its icon buttons flip the stored settings, the
// vibration button buzzes once when it turns vibration on and is silent when it turns it off, and
// the sound-effects button silences the game's sounds at once.
#include "app/GameSession.h"
#include "app/bots/BotInput.h"
#include "platform/audio/AudioSystem.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Trace.h"
#include "platform/store/PlayerPrefs.h"
#include "screens/UserConfig.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace ps::test {
namespace {

struct Haptics final : TraceSink {
    int count = 0;
    void OnRecord(std::string_view type, const nlohmann::json&) override { count += type == "haptic" ? 1 : 0; }
};

struct SettingsCard {
    TempFolder temp;
    GameSession session;

    SettingsCard() {
        RunOptions options;
        options.headless = true;
        options.dataDir = (temp / "data").string();
        options.content = ContentLoader::DefaultFolder();
        options.seed = 2;
        options.logLevel = LogLevel::Off;
        EXPECT_TRUE(session.Start(options));
        PlayerPrefs::SetInt("KEY_IsTutorial", 1); // back for another game: the title comes first
        PlayerPrefs::SetInt("GDPR_hasAsked", 1);
        Engine().GetScene().RequestReload();
        Seconds(1);
    }
    ~SettingsCard() { session.Finish(0, 0); }
    ps::Engine& Engine() { return session.GetEngine(); }
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
            Engine().Step(1.0f / 60);
    }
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
