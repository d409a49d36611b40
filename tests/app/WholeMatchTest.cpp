#include "support/WholeMatchRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>

namespace ps {
namespace {

using test::WholeMatchRun;

// Plays the setups on a few threads (each match has an engine of its own) and keeps the
// results in setup order.
std::vector<WholeMatchRun::Result> PlayAll(const std::vector<WholeMatchRun::Setup>& setups) {
    const ContentDocument& content = WholeMatchRun::ShippedContent();
    std::vector<WholeMatchRun::Result> results(setups.size());
    std::atomic<std::size_t> next{0};
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w)
        threads.emplace_back([&] {
            for (std::size_t i = next++; i < setups.size(); i = next++)
                results[i] = WholeMatchRun::Play(content, setups[i]);
        });
    for (std::thread& t : threads)
        t.join();
    return results;
}

TEST(WholeMatch, TwoHundredSeedsPlayToAResultWithTheBoardRulesHeldEveryFrame) {
    const std::array<const char*, 6> policies{"random",      "perfect",     "tier:Beginner",
                                              "tier:Meduim", "tier:Strong", "tier:Ostrel"};
    const std::array<int, 4> tierCounts{0, 3, 7, 12}; // Beginner, Meduim, Strong, Ostrel
    std::vector<WholeMatchRun::Setup> setups;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        WholeMatchRun::Setup s;
        s.seed = seed;
        s.humanBot = policies[seed % policies.size()];
        // The tutorial is the first match of a fresh install: nothing stored yet.
        s.tutorial = seed % 10 == 0;
        if (!s.tutorial) {
            s.tierCount = tierCounts[(seed / policies.size()) % tierCounts.size()];
            s.playerStart = static_cast<int>(seed % 3); // below 2 the human side starts; from 2 it is drawn
        }
        setups.push_back(s);
    }
    const std::vector<WholeMatchRun::Result> results = PlayAll(setups);

    int humanWins = 0;
    int tutorials = 0;
    std::array<int, 5> tiersMet{};
    for (std::size_t i = 0; i < results.size(); ++i) {
        const WholeMatchRun::Result& r = results[i];
        SCOPED_TRACE("seed " + std::to_string(setups[i].seed) + " " + setups[i].humanBot + ": " +
                     r.Describe());
        EXPECT_TRUE(r.Clean());
        EXPECT_EQ(r.tutorial, setups[i].tutorial);
        // The bot's moves went through the camera ray onto the tiles and turned them.
        EXPECT_GT(r.taps, 0);
        EXPECT_GT(r.humanTilesTurned, 0);
        EXPECT_GT(r.raysOnTiles, 0);
        EXPECT_TRUE(r.loserTowerBroke);
        humanWins += r.humanWon ? 1 : 0;
        tutorials += r.tutorial ? 1 : 0;
        ++tiersMet[static_cast<int>(r.opponentTier)];
    }
    EXPECT_EQ(tutorials, 20);
    for (int tier = 0; tier < 5; ++tier)
        EXPECT_GT(tiersMet[tier], 0) << "no match against tier " << tier;
    // Both sides win matches: neither the bots nor the computer tiers make one side unbeatable.
    EXPECT_GT(humanWins, 20);
    EXPECT_LT(humanWins, 180);

    // The same seed gives the same match, whichever thread played it and whatever ran beside it.
    for (std::size_t i = 0; i < 8; ++i) {
        const WholeMatchRun::Result again = WholeMatchRun::Play(WholeMatchRun::ShippedContent(), setups[i]);
        EXPECT_EQ(again.frames, results[i].frames) << "seed " << setups[i].seed;
        EXPECT_EQ(again.humanWon, results[i].humanWon) << "seed " << setups[i].seed;
        EXPECT_EQ(again.humanTilesTurned, results[i].humanTilesTurned) << "seed " << setups[i].seed;
    }
}

TEST(WholeMatch, WithNobodyPlayingTheHumanSideTheTimerPassesItsTurnsUntilTheComputerWins) {
    std::vector<WholeMatchRun::Setup> setups;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        WholeMatchRun::Setup s;
        s.seed = 1000 + seed;
        s.tierCount = static_cast<int>(seed - 1) * 4;
        setups.push_back(s);
    }
    for (const WholeMatchRun::Result& r : PlayAll(setups)) {
        SCOPED_TRACE(r.Describe());
        EXPECT_TRUE(r.Clean());
        EXPECT_FALSE(r.humanWon);
        EXPECT_EQ(r.humanTilesTurned, 0);
        EXPECT_GT(r.computerTilesTurned, 0);
        EXPECT_TRUE(r.loserTowerBroke);
    }
}

} // namespace
} // namespace ps
