#include "app/GameSession.h"
#include "app/MatchCounter.h"
#include "app/bots/HumanBot.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/TempFolder.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <string>

namespace ps {
namespace {

using test::CapturedLog;
using test::TempFolder;

struct MatchRun {
    bool started = false;
    std::uint64_t finished = 0;
    std::uint64_t victories = 0;
    int humanTiles = 0;       // tiles the human side turned
    int humanTilesTapped = 0; // ... each right after a bot tap on that very tile
    int tapsOffScreen = 0;    // tiles the bot wanted but could not see
};

// Whole matches of the shipped game, the human side played by a bot that only taps the screen.
// The first start of a fresh store is the tutorial; the next game reloads the scene.
MatchRun Play(const std::string& policy, std::uint64_t seed, std::uint64_t matches, int victoryPalier) {
    TempFolder temp;
    RunOptions options;
    options.headless = true;
    options.dataDir = (temp / "data").string();
    options.content = ContentLoader::DefaultFolder();
    options.seed = seed;
    options.trace = (temp / "trace.jsonl").string();
    options.logLevel = LogLevel::Off;

    MatchRun run;
    {
        GameSession session;
        if (!session.Start(options)) return run;
        run.started = true;
        Engine& engine = session.GetEngine();
        PlayerPrefs::SetInt("KEY_VictoryPalier", victoryPalier);
        HumanBot::Settings settings;
        std::string error;
        EXPECT_TRUE(HumanBot::ParsePolicy(policy, settings, error)) << error;
        engine.GetSystem<HumanBot>().Configure(settings);
        auto& counter = engine.GetSystem<MatchCounter>();
        const std::uint64_t frameBound = 60ull * 60 * 20 * matches; // 20 minutes of game a match
        std::uint64_t frames = 0;
        while (counter.Finished() < matches && frames < frameBound) {
            engine.Step(1.0f / 60);
            ++frames;
        }
        run.finished = counter.Finished();
        run.victories = counter.Victories();
        session.Finish(frames, engine.GetTime().time);
    }

    // Each tile the human side turned follows a bot tap on it (the tap's press lands a frame later).
    std::ifstream trace(temp / "trace.jsonl");
    std::string line;
    nlohmann::json lastTap;
    while (std::getline(trace, line)) {
        const auto record = nlohmann::json::parse(line, nullptr, false);
        if (record.is_discarded()) continue;
        const std::string type = record.value("type", "");
        if (type == "bot_tap") {
            lastTap = record;
            if (!record.value("onScreen", false)) ++run.tapsOffScreen;
        } else if (type == "tile_turned" && record.value("side", "") == "player") {
            ++run.humanTiles;
            if (!lastTap.is_null() && lastTap["column"] == record["column"] &&
                lastTap["row"] == record["row"] &&
                record["frame"].get<int>() - lastTap["frame"].get<int>() <= 2)
                ++run.humanTilesTapped;
            lastTap = nullptr;
        }
    }
    return run;
}

TEST(HumanBotMatchTest, PerfectMemoryWinsTheTutorialAndTheNextMatchByTapping) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        const MatchRun run = Play("perfect", seed, 2, 0);
        ASSERT_TRUE(run.started) << "the shipped content did not start";
        EXPECT_EQ(run.finished, 2u) << "seed " << seed;
        EXPECT_EQ(run.victories, 2u) << "seed " << seed;
        EXPECT_GT(run.humanTiles, 0) << "seed " << seed;
        EXPECT_EQ(run.humanTilesTapped, run.humanTiles) << "seed " << seed;
        EXPECT_EQ(run.tapsOffScreen, 0) << "seed " << seed;
    }
}

TEST(HumanBotMatchTest, TierBotsPlayWholeMatchesAgainstTheStrongestTier) {
    for (std::uint64_t seed = 100; seed < 106; ++seed) {
        const MatchRun run = Play("tier:Ostrel", seed, 2, 1000); // after the tutorial: Ostrel
        ASSERT_TRUE(run.started);
        EXPECT_EQ(run.finished, 2u) << "seed " << seed;
        EXPECT_GT(run.humanTiles, 0) << "seed " << seed;
        EXPECT_EQ(run.humanTilesTapped, run.humanTiles) << "seed " << seed;
        EXPECT_EQ(run.tapsOffScreen, 0) << "seed " << seed;
    }
}

// A room with fewer keys than chests is left by the no-thanks button once the keys are spent:
// the bot no longer taps a closed chest with no key (which opens nothing, for ever).
TEST(HumanBotMatchTest, TheTreasureRoomIsLeftWhateverItsKeysAndChests) {
    struct Case {
        int maxKeyNumber;
        int chestCount;
    };
    for (const Case& c : {Case{1, 3}, Case{2, 5}, Case{3, 4}, Case{3, 3}}) {
        SCOPED_TRACE(testing::Message() << c.maxKeyNumber << " keys, " << c.chestCount << " chests");
        TempFolder temp;
        const auto content = temp / "content";
        std::filesystem::copy(ContentLoader::DefaultFolder(), content,
                              std::filesystem::copy_options::recursive);
        nlohmann::json rewards = nlohmann::json::parse(std::ifstream(content / "rewards.json"));
        rewards["keys"]["maxKeyNumber"] = c.maxKeyNumber;
        rewards["chests"]["chestCount"] = c.chestCount;
        std::ofstream(content / "rewards.json") << rewards.dump();

        RunOptions options;
        options.headless = true;
        options.dataDir = (temp / "data").string();
        options.content = content;
        options.seed = 7;
        options.logLevel = LogLevel::Off;
        GameSession session;
        ASSERT_TRUE(session.Start(options));
        // One key short of a set, the tutorial behind: the next win opens the room.
        PlayerPrefs::SetInt("KEY_IsTutorial", 1);
        PlayerPrefs::SetInt("CurrentTreasureKeyNumber", c.maxKeyNumber - 1);
        session.GetEngine().GetScene().RequestReload();
        CapturedLog log;
        HumanBot::Settings settings;
        std::string error;
        HumanBot::ParsePolicy("perfect", settings, error);
        Engine& engine = session.GetEngine();
        engine.GetSystem<HumanBot>().Configure(settings);
        auto& counter = engine.GetSystem<MatchCounter>();
        std::uint64_t frames = 0;
        while (counter.Completed() < 2 && frames < 60ull * 60 * 40) {
            engine.Step(1.0f / 60);
            ++frames;
        }
        EXPECT_EQ(counter.Completed(), 2u) << "stuck after " << frames << " frames";
        int opened = 0;
        for (const auto& line : log.lines)
            opened += line.message.rfind("Collected ", 0) == 0 ? 1 : 0;
        EXPECT_GE(opened, std::min(c.maxKeyNumber, c.chestCount)) << "the room was not played";
        session.Finish(frames, engine.GetTime().time);
    }
}

} // namespace
} // namespace ps
