// Counters of a long career (or of a damaged store) at the ends of their range: the game
// plays on, nothing wraps round, and a value no game could have stored reads as the nearest
// sane one with a log line.
#include "app/GameSession.h"
#include "app/MatchCounter.h"
#include "app/bots/HumanBot.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/Engine.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/TempFolder.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>

namespace ps {
namespace {

using test::CapturedLog;
using test::TempFolder;

struct Career {
    TempFolder temp;
    RunOptions options;

    explicit Career(const std::map<std::string, int>& stored) {
        options.headless = true;
        options.dataDir = (temp / "data").string();
        options.content = ContentLoader::DefaultFolder();
        options.seed = 4;
        options.logLevel = LogLevel::Off;
        std::filesystem::create_directories(temp / "data");
        auto store = PreferenceStore::Open(temp / "data" / "prefs.sqlite3");
        for (const auto& [key, value] : stored)
            store->SetInt(key, value);
    }

    // Whole games with the perfect bot; the number of games over.
    std::uint64_t Play(std::uint64_t games) {
        GameSession session;
        if (!session.Start(options)) return 0;
        Engine& engine = session.GetEngine();
        HumanBot::Settings settings;
        std::string error;
        HumanBot::ParsePolicy("perfect", settings, error);
        engine.GetSystem<HumanBot>().Configure(settings);
        auto& counter = engine.GetSystem<MatchCounter>();
        std::uint64_t frames = 0;
        while (counter.Completed() < games && frames < 60ull * 60 * 20 * (games + 1)) {
            engine.Step(1.0f / 60);
            ++frames;
        }
        const std::uint64_t over = counter.Completed();
        session.Finish(frames, engine.GetTime().time);
        return over;
    }

    int Stored(const std::string& key) {
        return PreferenceStore::Open(temp / "data" / "prefs.sqlite3")->GetInt(key, -12345);
    }
};

TEST(StoredCountersTest, CountersAtTheTopOfTheirRangeStayThereThroughWholeGames) {
    const std::map<std::string, int> top = {
        {"TotalCurrencyKey", INT_MAX - 5}, {"SessionCount", INT_MAX},        {"KEY_VICTORY", INT_MAX},
        {"KEY_LOOSE", INT_MAX},            {"LM_CurrentLevel", INT_MAX},     {"KEY_PlayerPointRanked", INT_MAX - 10},
        {"KEY_VictoryPalier", INT_MAX},    {"Key_PlayerStart", INT_MAX},     {"MM_interstitialTotalCount", INT_MAX},
        {"MM_rewardedTotalCount", INT_MAX}, {"MM_rewardedWatchedTotalCount", INT_MAX},
        // One key short of a set: the win opens the treasure room, whose gold goes on the total.
        {"CurrentTreasureKeyNumber", 2},   {"KEY_IsTutorial", 1},
    };
    Career career(top);
    ASSERT_EQ(career.Play(2), 2u);
    // Two wins, each with its gold, ranked points, level and tier count; the room's gold too.
    for (const auto& [key, value] : top) {
        SCOPED_TRACE(key);
        if (value >= INT_MAX - 10) {
            EXPECT_EQ(career.Stored(key), INT_MAX);
        }
    }
}

TEST(StoredCountersTest, AValueNoGameCouldStoreReadsAsTheNearestSaneOneWithALogLine) {
    struct Case {
        const char* key;
        int stored;
        int read;
    };
    for (const Case& c : {Case{"TotalCurrencyKey", -2147483357, 0}, Case{"SessionCount", -1, 0},
                          Case{"KEY_VICTORY", -7, 0}, Case{"KEY_LOOSE", -7, 0}, Case{"LM_CurrentLevel", -4, 1},
                          Case{"LM_CurrentLevel", 0, 1}, Case{"KEY_PlayerPointRanked", -50, 0},
                          Case{"KEY_VictoryPalier", -3, 0}, Case{"CurrentTreasureKeyNumber", 9, 3},
                          Case{"CurrentTreasureKeyNumber", -2, 0}}) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.stored);
        Career career({{c.key, c.stored}, {"KEY_IsTutorial", 1}});
        CapturedLog log;
        GameSession session;
        ASSERT_TRUE(session.Start(career.options));
        for (int frame = 0; frame < 10; ++frame)
            session.GetEngine().Step(1.0f / 60);
        session.Finish(10, 10.0 / 60);
        EXPECT_TRUE(log.Has(LogLevel::Error, {std::string("the stored \"") + c.key + "\" is " + std::to_string(c.stored),
                                              "it reads as " + std::to_string(c.read)}));
    }
}

} // namespace
} // namespace ps
