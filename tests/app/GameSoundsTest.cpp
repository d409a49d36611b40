// The game's sounds: every name the game plays has a recipe that makes a sound, a whole game is
// heard (flips, pairs, its result, the buttons, the meadow), and the player's two sound
// settings silence the effects and the meadow at once and in the games after.
#include "common/GameSounds.h"
#include "app/bots/HumanBot.h"
#include "common/UserConfig.h"
#include "match/GameManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/FakeAudioOutput.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Engine.h"
#include "support/ReturningPlayerGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace ps::test {
namespace {

struct HeardGame : ReturningPlayerGame {
    FakeAudioOutput speakers;

    HeardGame() : ReturningPlayerGame(4) {
        Audio().SetOutput(&speakers);
        HumanBot::Settings settings;
        std::string error;
        EXPECT_TRUE(HumanBot::ParsePolicy("perfect", settings, error)) << error;
        Engine().GetSystem<HumanBot>().Configure(settings);
    }
    ~HeardGame() { Audio().SetOutput(nullptr); }
    AudioSystem& Audio() { return Engine().GetSystem<AudioSystem>(); }
    // Until the first game has reached its result (at most ten minutes of game time).
    bool PlayToTheResult() {
        for (int frame = 0; frame < 60 * 600; ++frame) {
            Engine().Step(1.0f / 60);
            const GameManager* game = GameManager::Instance;
            if (game && (game->CurrentGameState == GameState::LEVEL_SUCCESS ||
                         game->CurrentGameState == GameState::GAME_OVER))
                return true;
        }
        return false;
    }
    bool Heard(std::string_view sound) const {
        return std::find(speakers.played.begin(), speakers.played.end(), sound) != speakers.played.end();
    }
};

TEST(GameSounds, EveryNameHasARecipeThatSoundsAndTheEffectsAreShort) {
    HeardGame game;
    const SoundLibrary& library = game.Engine().GetSystem<SoundLibrary>();
    for (const std::string_view name : GameSounds::All) {
        SCOPED_TRACE(std::string(name));
        const ProceduralSound::Recipe* recipe = library.Find(name);
        ASSERT_NE(recipe, nullptr);
        const auto samples = ProceduralSound::Render(*recipe);
        const int loudest = std::abs(*std::max_element(samples.begin(), samples.end(), [](auto a, auto b) {
            return std::abs(int{a}) < std::abs(int{b});
        }));
        EXPECT_GT(loudest, 1000) << "audible";
        EXPECT_LT(loudest, 32767) << "not clipped";
        if (name == GameSounds::Meadow)
            EXPECT_GE(ProceduralSound::Length(*recipe), 4.0f)
                << "a loop long enough not to be heard repeating";
        else
            EXPECT_LE(ProceduralSound::Length(*recipe), 1.6f) << "an effect is over before the next move";
    }
}

TEST(GameSounds, AWholeGameIsHeardAndTheSettingsSilenceItAtOnceAndAfterwards) {
    HeardGame game;
    EXPECT_EQ(game.speakers.loop, GameSounds::Meadow) << "the meadow plays from the title screen on";
    ASSERT_TRUE(game.PlayToTheResult());
    for (const std::string_view sound :
         {GameSounds::Click, GameSounds::OpponentFound, GameSounds::VersusSlam, GameSounds::RoundStart,
          GameSounds::TileFlip, GameSounds::PairFound, GameSounds::Impact})
        EXPECT_TRUE(game.Heard(sound)) << sound;
    EXPECT_TRUE(game.Heard(GameSounds::Victory) || game.Heard(GameSounds::Defeat));

    UserConfig::SetSoundFX(false);
    UserConfig::SetAmbiantSound(false);
    EXPECT_TRUE(game.speakers.loop.empty()) << "the meadow stops at once";
    const std::size_t before = game.speakers.played.size();
    game.Seconds(30); // the result screen counts, the bot collects, the next game starts
    EXPECT_EQ(game.speakers.played.size(), before) << "nothing more is heard";
    EXPECT_TRUE(game.speakers.loop.empty()) << "the next game's scene keeps the meadow off";

    UserConfig::SetAmbiantSound(true);
    EXPECT_EQ(game.speakers.loop, GameSounds::Meadow);
    UserConfig::SetSoundFX(true);
    game.Seconds(30);
    EXPECT_GT(game.speakers.played.size(), before) << "and heard again once switched back on";
}

} // namespace
} // namespace ps::test
