// The simulator on the shipped content: careers dealt the same whatever the threads, the same
// table for --jobs 1 and 4, --tier holding the computer's tier, stalls counted rather than hung on.
#include "app/sim/Simulator.h"
#include "app/sim/TierHold.h"
#include "platform/content/ContentLoader.h"
#include "platform/store/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace ps {
namespace {

using testing::HasSubstr;

struct Outcome {
    SimTable table;
    nlohmann::json json;
    std::vector<std::string> errors;
    std::filesystem::path dataRoot;
    std::uint64_t lastProgress = 0;
    std::vector<double> careerSeconds;
};

Outcome Simulate(SimOptions options) {
    Simulator simulator(options);
    std::string error;
    if (!simulator.Prepare(error)) throw std::runtime_error(error);
    Outcome outcome;
    outcome.table = simulator.Run([&outcome](std::uint64_t done) { outcome.lastProgress = done; });
    outcome.json = outcome.table.Json(simulator.Setup());
    outcome.errors = simulator.Errors();
    outcome.dataRoot = simulator.DataRoot();
    outcome.careerSeconds = simulator.CareerSeconds();
    return outcome;
}

SimOptions Small(std::uint64_t matches, std::uint64_t careerLength, unsigned jobs) {
    SimOptions options;
    options.matches = matches;
    options.careerLength = careerLength;
    options.jobs = jobs;
    options.seed = 7;
    options.humanBot = "tier:Meduim";
    options.progress = false;
    return options;
}

TEST(SimulatorCareers, DealtByGameNumberNotByThread) {
    const auto plans = Simulator::Careers(10, 4, 3);
    ASSERT_EQ(plans.size(), 3u); // ceil(10 / 4)
    std::uint64_t total = 0;
    for (std::size_t k = 0; k < plans.size(); ++k) {
        EXPECT_EQ(plans[k].index, k);
        EXPECT_EQ(plans[k].seed, Simulator::CareerSeed(3, k));
        total += plans[k].games;
    }
    EXPECT_EQ(total, 10u);
    EXPECT_EQ(plans[0].games, 4u);
    EXPECT_EQ(plans[1].games, 3u);
    EXPECT_EQ(plans[2].games, 3u);
    EXPECT_NE(plans[0].seed, plans[1].seed);
    EXPECT_NE(Simulator::CareerSeed(3, 0), Simulator::CareerSeed(4, 0));
    EXPECT_EQ(Simulator::Careers(1, 100, 3).size(), 1u);
    EXPECT_EQ(Simulator::Careers(2000, 100, 3).size(), 20u);
}

TEST(Simulator, EfficiencyIsTheShareOfThreadsKeptBusyWhenCareersAreDealtInOrder) {
    const struct {
        const char* what;
        std::vector<double> careers;
        std::size_t threads;
        double efficiency;
    } cases[] = {
        {"as many equal careers as threads", std::vector<double>(14, 1.0), 14, 1.0},
        {"twenty equal careers on fourteen threads: six threads work twice", std::vector<double>(20, 1.0), 14,
         20.0 / 28},
        {"eighty on fourteen: the last round is half full", std::vector<double>(80, 1.0), 14, 80.0 / 84},
        {"one long career last", {1, 1, 1, 3}, 2, 6.0 / 8},
        {"one thread is always busy", {1, 5, 2}, 1, 1.0},
        {"nothing to do", {}, 4, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Simulator::Efficiency(c.careers, c.threads), c.efficiency, 1e-9) << c.what;
    const Outcome run = Simulate(Small(6, 2, 2));
    EXPECT_EQ(run.careerSeconds.size(), 3u) << "one CPU time a career";
    for (const double seconds : run.careerSeconds)
        EXPECT_GT(seconds, 0);
}

TEST(Simulator, SameTableWhateverTheNumberOfThreads) {
    // Four careers of three games: a tutorial, then two games at the career's own tier.
    const Outcome one = Simulate(Small(12, 3, 1));
    const Outcome four = Simulate(Small(12, 3, 4));
    EXPECT_TRUE(one.errors.empty()) << one.errors.front();
    EXPECT_TRUE(four.errors.empty()) << four.errors.front();
    EXPECT_EQ(one.table.GamesPlayed(), 12u);
    EXPECT_EQ(one.lastProgress, 12u);
    EXPECT_EQ(one.table.Tutorial().games, 4u);
    EXPECT_EQ(one.table.All().games, 8u);
    // A pair gives its side another move in the same turn.
    EXPECT_GT(one.table.All().turns, 0);
    EXPECT_LT(one.table.All().turns, one.table.All().moves);
    EXPECT_EQ(one.json.dump(), four.json.dump());
    EXPECT_EQ(one.table.Csv(), four.table.Csv());

    // The comparison means something: another seed plays other games.
    SimOptions other = Small(12, 3, 4);
    other.seed = 8;
    EXPECT_NE(Simulate(other).json.dump(), four.json.dump());

    // The careers' folders go with the run.
    EXPECT_FALSE(std::filesystem::exists(one.dataRoot));
}

TEST(Simulator, TierHoldsTheComputerAtOneTier) {
    for (const char* tier : {"Ostrel", "Beginner"}) {
        SimOptions options = Small(6, 3, 2);
        options.tier = tier;
        const Outcome held = Simulate(options);
        const typeIA type = *TypeIAFromName(tier);
        EXPECT_EQ(held.table.Tier(type).games, 4u) << tier; // every game but the two tutorials
        EXPECT_EQ(held.table.All().games, 4u) << tier;
        EXPECT_EQ(held.json["tier"], tier);
    }
}

TEST(Simulator, CareerKeepsItsRecordAcrossGames) {
    // A perfect memory wins every game, so its tier count climbs one per win: Beginner for the
    // five games after the tutorial, then Meduim (from 5 in the shipped thresholds).
    SimOptions options = Small(8, 8, 1);
    options.humanBot = "perfect";
    const Outcome career = Simulate(options);
    EXPECT_EQ(career.table.Tutorial().games, 1u);
    EXPECT_EQ(career.table.Tier(typeIA::Beginner).games, 5u);
    EXPECT_EQ(career.table.Tier(typeIA::Meduim).games, 2u);
    EXPECT_EQ(career.table.All().humanWins, 7u);
}

TEST(Simulator, GameTimeLimitCountsStallsAndGoesOn) {
    // No game can reach its result in five seconds: each is a stall, and the career starts the
    // game again in a new session instead of waiting for ever.
    SimOptions options = Small(3, 3, 1);
    options.stallSeconds = 5;
    const Outcome stalled = Simulate(options);
    EXPECT_TRUE(stalled.errors.empty());
    ASSERT_EQ(stalled.table.Stalls().size(), 3u);
    EXPECT_EQ(stalled.table.GamesPlayed(), 3u);
    EXPECT_EQ(stalled.table.All().games + stalled.table.Tutorial().games, 0u);
    for (std::uint64_t g = 0; g < 3; ++g) {
        EXPECT_EQ(stalled.table.Stalls()[g].career, 0u);
        EXPECT_EQ(stalled.table.Stalls()[g].game, g);
        EXPECT_THAT(stalled.table.Stalls()[g].where, HasSubstr("state"));
    }
    EXPECT_EQ(stalled.json["stalls"], 3);
}

TEST(Simulator, PrepareRefusesWhatCannotRun) {
    std::string error;
    SimOptions options = Small(2, 2, 1);
    options.tier = "Tutorial";
    EXPECT_FALSE(Simulator(options).Prepare(error));
    EXPECT_THAT(error, HasSubstr("--tier Tutorial"));
    options.tier = "Medium";
    EXPECT_FALSE(Simulator(options).Prepare(error));
    EXPECT_THAT(error, HasSubstr("not a computer tier"));

    options.tier.clear();
    options.content = "/nonexistent/content";
    EXPECT_FALSE(Simulator(options).Prepare(error));
    EXPECT_THAT(error, HasSubstr("/nonexistent/content"));

    // A tier that the thresholds never give cannot be held.
    test::TempFolder temp;
    const auto content = temp / "content";
    std::filesystem::copy(ContentLoader::DefaultFolder(), content, std::filesystem::copy_options::recursive);
    const auto file = content / "opponent.json";
    nlohmann::json opponent = nlohmann::json::parse(test::TempFolder::ReadBytes(file));
    opponent["listPalier"].erase(opponent["listPalier"].size() - 1); // Ostrel's threshold
    test::TempFolder::WriteBytes(file, opponent.dump());
    options.content = content;
    options.tier = "Ostrel";
    EXPECT_FALSE(Simulator(options).Prepare(error));
    EXPECT_THAT(error, HasSubstr("opponent.json/listPalier"));
    options.tier = "Strong";
    EXPECT_TRUE(Simulator(options).Prepare(error)) << error;
}

TEST(TierHold, CountForTheThresholds) {
    using P = PalierOpponent;
    const std::vector<P> shipped{
        {typeIA::Beginner, 0}, {typeIA::Meduim, 3}, {typeIA::Strong, 7}, {typeIA::Ostrel, 12}};
    EXPECT_EQ(TierHold::CountFor(typeIA::Beginner, shipped), 0);
    EXPECT_EQ(TierHold::CountFor(typeIA::Meduim, shipped), 3);
    EXPECT_EQ(TierHold::CountFor(typeIA::Strong, shipped), 7);
    EXPECT_EQ(TierHold::CountFor(typeIA::Ostrel, shipped), 12);
    EXPECT_EQ(TierHold::CountFor(typeIA::Tutorial, shipped), std::nullopt);
    EXPECT_EQ(TierHold::TierOf(2, shipped), typeIA::Beginner);
    EXPECT_EQ(TierHold::TierOf(11, shipped), typeIA::Strong);
    EXPECT_EQ(TierHold::TierOf(500, shipped), typeIA::Ostrel);

    // An entry shadowed by the next one at the same count is never given; below the first
    // threshold the last entry applies.
    const std::vector<P> odd{{typeIA::Beginner, 2}, {typeIA::Meduim, 2}, {typeIA::Strong, 5}};
    EXPECT_EQ(TierHold::CountFor(typeIA::Beginner, odd), std::nullopt);
    EXPECT_EQ(TierHold::CountFor(typeIA::Meduim, odd), 2);
    EXPECT_EQ(TierHold::CountFor(typeIA::Strong, odd), 0);
}

} // namespace
} // namespace ps
