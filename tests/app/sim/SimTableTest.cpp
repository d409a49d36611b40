// The simulator's arithmetic and its outputs: the Wilson interval, the per-tier rows, and the
// shapes of the JSON and CSV a tuning script reads.
#include "app/sim/SimTable.h"
#include "app/sim/ProgressBar.h"
#include "app/sim/TurnCounter.h"
#include "app/sim/WilsonInterval.h"
#include "platform/core/Trace.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace ps {
namespace {

using testing::HasSubstr;

// For 5 of 10 the centre is 0.5 and the half width 1.96 * sqrt(0.025 + 3.8416 / 400) / 1.38416 =
// 0.2634, hence 0.2366 to 0.7634. The cases at 0 and at all successes matter because there the
// plain normal interval would shrink to a point.
TEST(WilsonInterval, KnownValues) {
    struct Case {
        std::uint64_t successes, trials;
        double low, high;
    };
    // Values of the textbook score interval at z = 1.96.
    const Case cases[] = {
        {5, 10, 0.2366, 0.7634},   {1, 10, 0.0179, 0.4042},   {0, 10, 0.0, 0.2775}, {10, 10, 0.7225, 1.0},
        {50, 100, 0.4038, 0.5962}, {81, 263, 0.2553, 0.3662}, {1, 1, 0.2065, 1.0},
    };
    for (const Case& c : cases) {
        const WilsonInterval w = WilsonInterval::Of(c.successes, c.trials);
        // The expected values have four decimals, so half a unit of the last one is allowed.
        EXPECT_NEAR(w.low, c.low, 5e-5) << c.successes << "/" << c.trials;
        EXPECT_NEAR(w.high, c.high, 5e-5) << c.successes << "/" << c.trials;
    }
    // The ends are exact, and no games say nothing.
    EXPECT_EQ(WilsonInterval::Of(0, 7).low, 0.0);
    // Compared exactly, not nearly: a rounding error that left the end a hair inside 1 would fail.
    EXPECT_EQ(WilsonInterval::Of(7, 7).high, 1.0);
    // Zero trials must not divide by zero; the answer is the whole range from 0 to 1.
    const WilsonInterval none = WilsonInterval::Of(0, 0);
    EXPECT_EQ(none.low, 0.0);
    EXPECT_EQ(none.high, 1.0);
}

// One finished game with fixed counts, so that the rates can be worked out by hand: 6 + 2 = 8
// pairs, the same 8 as 3 Fire and 5 Arrow, in 20 turns and 32 moves. Only the tier, the result,
// the rounds and the time vary, with points and gold following the result.
SimMatch Match(typeIA tier, bool won, std::int32_t rounds, double seconds) {
    SimMatch m;
    m.tier = tier;
    m.humanWon = won;
    m.rounds = rounds;
    m.gameSeconds = seconds;
    m.turns = 20;
    m.humanTurns = 10;
    m.moves = 32;
    m.humanMoves = 17;
    m.humanPairs = 6;
    m.computerPairs = 2;
    m.rankedPoints = won ? 100 : -50;
    m.gold = won ? 30 : 0;
    m.pairsByKind[static_cast<std::size_t>(typeTiles::Fire)] = 3;
    m.pairsByKind[static_cast<std::size_t>(typeTiles::Arrow)] = 5;
    return m;
}

// Two Beginner games, one Strong, one tutorial and one stall; Meduim and Ostrel stay empty on
// purpose, to show how a tier without games comes out.
SimTable SampleTable() {
    SimTable table;
    table.Add(Match(typeIA::Beginner, true, 3, 200));
    table.Add(Match(typeIA::Beginner, false, 4, 300));
    table.Add(Match(typeIA::Strong, false, 2, 100));
    SimMatch tutorial = Match(typeIA::Tutorial, true, 2, 60);
    // The tutorial is marked by this flag as well as by its tier, since Match sets only the tier.
    tutorial.tutorial = true;
    table.Add(tutorial);
    table.AddStall({1, 7, "state IN_GAME, tier Meduim"});
    return table;
}

// The 5 matches are the four finished games of SampleTable and its stall, so the two samples
// belong together.
SimTable::Setup SampleSetup() {
    return {.matches = 5,
            .seed = 9,
            .humanBot = "random",
            .tier = "",
            .careers = 2,
            .careerLength = 3,
            .stallSeconds = 600};
}

TEST(SimTable, RowsPerTierWithTheTutorialApart) {
    const SimTable table = SampleTable();
    const SimTable::Row& beginner = table.Tier(typeIA::Beginner);
    EXPECT_EQ(beginner.games, 2u);
    EXPECT_EQ(beginner.humanWins, 1u);
    EXPECT_DOUBLE_EQ(beginner.WinRate(), 0.5);
    EXPECT_DOUBLE_EQ(beginner.PerGame(static_cast<double>(beginner.rounds)), 3.5);
    EXPECT_DOUBLE_EQ(beginner.PerGame(beginner.gameSeconds), 250);
    // Two games give 16 pairs in 40 turns. The human made 12 of them in 20 turns, which leaves the
    // computer 4 in the other 20.
    EXPECT_DOUBLE_EQ(beginner.PairsPerTurn(), 16.0 / 40);
    EXPECT_DOUBLE_EQ(beginner.HumanPairsPerTurn(), 12.0 / 20);
    EXPECT_DOUBLE_EQ(beginner.ComputerPairsPerTurn(), 4.0 / 20);
    EXPECT_DOUBLE_EQ(beginner.PairsPerMove(), 16.0 / 64);
    EXPECT_EQ(table.Tier(typeIA::Meduim).games, 0u);
    EXPECT_EQ(table.Tier(typeIA::Strong).games, 1u);

    const SimTable::Row all = table.All();
    EXPECT_EQ(all.games, 3u); // the tutorial is not in it
    // Three games of 5 Arrow pairs each; the tutorial's 5 would have made it 20.
    EXPECT_EQ(all.pairsByKind[static_cast<std::size_t>(typeTiles::Arrow)], 15);
    EXPECT_EQ(table.Tutorial().games, 1u);
    // Stalled games count as played: 3 in the tiers, 1 tutorial and 1 stall.
    EXPECT_EQ(table.GamesPlayed(), 5u);
    ASSERT_EQ(table.Stalls().size(), 1u);
}

// Counts add up across the parts (3 + 5 = 8 rounds), while stalls are appended in the order of the
// Merge calls.
TEST(SimTable, MergeKeepsTheOrderOfItsParts) {
    SimTable first;
    first.Add(Match(typeIA::Meduim, true, 3, 0.1));
    first.AddStall({0, 4, "a"});
    SimTable second;
    second.Add(Match(typeIA::Meduim, false, 5, 0.2));
    second.AddStall({1, 2, "b"});
    SimTable merged;
    merged.Merge(first);
    merged.Merge(second);
    EXPECT_EQ(merged.Tier(typeIA::Meduim).games, 2u);
    EXPECT_EQ(merged.Tier(typeIA::Meduim).rounds, 8);
    ASSERT_EQ(merged.Stalls().size(), 2u);
    EXPECT_EQ(merged.Stalls()[0].where, "a");
    EXPECT_EQ(merged.Stalls()[1].where, "b");
}

TEST(SimTable, JsonShape) {
    const nlohmann::json j = SampleTable().Json(SampleSetup());
    EXPECT_EQ(j["games"], 5);
    EXPECT_EQ(j["seed"], 9);
    EXPECT_EQ(j["humanBot"], "random");
    EXPECT_TRUE(j["tier"].is_null());
    EXPECT_EQ(j["careers"], 2);
    ASSERT_EQ(j["tiers"].size(), 4u);
    const char* names[] = {"Beginner", "Meduim", "Strong", "Ostrel"};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(j["tiers"][i]["tier"], names[i]);

    const nlohmann::json& beginner = j["tiers"][0];
    for (const char* key : {"games", "humanWins", "winRate", "winRateLow", "winRateHigh", "roundsPerGame",
                            "gameSecondsPerGame", "pairsPerTurn", "humanPairsPerTurn", "computerPairsPerTurn",
                            "pairsPerMove", "rankedPointsPerGame", "goldPerGame", "pairsByKind"})
        EXPECT_TRUE(beginner.contains(key)) << key;
    EXPECT_DOUBLE_EQ(beginner["winRate"].get<double>(), 0.5);
    // One win in two games leaves a wide interval, about 0.09 to 0.91, so both comparisons can be
    // strict.
    EXPECT_LT(beginner["winRateLow"].get<double>(), 0.5);
    EXPECT_GT(beginner["winRateHigh"].get<double>(), 0.5);
    EXPECT_EQ(beginner["pairsByKind"].size(), 11u);
    EXPECT_EQ(beginner["pairsByKind"]["Fire"], 6);
    // A kind nobody paired is still listed, with 0, so a reader finds the same 11 keys in each
    // tier.
    EXPECT_EQ(beginner["pairsByKind"]["Unit_2"], 0);
    // A tier without games has no rates rather than made-up zeros.
    EXPECT_TRUE(j["tiers"][1]["winRate"].is_null());
    EXPECT_EQ(j["tiers"][1]["games"], 0);

    EXPECT_EQ(j["all"]["games"], 3);
    EXPECT_EQ(j["tutorial"]["games"], 1);
    // "stalls" is the number of stalled games; their details are in "stallList".
    EXPECT_EQ(j["stalls"], 1);
    EXPECT_EQ(j["stallList"][0]["career"], 1);
    EXPECT_EQ(j["stallList"][0]["game"], 7);
}

// Splits at commas and line ends only, with no handling of quotes, which is enough for names and
// numbers.
std::vector<std::vector<std::string>> CsvCells(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::string cell;
        std::istringstream fields(line);
        while (std::getline(fields, cell, ','))
            cells.push_back(cell);
        // getline yields no last field after a closing comma, so "Meduim,0,," would give three
        // cells; the fourth, empty one is added here.
        if (!line.empty() && line.back() == ',') cells.emplace_back();
        rows.push_back(cells);
    }
    return rows;
}

TEST(SimTable, CsvShape) {
    const std::string csv = SampleTable().Csv();
    ASSERT_FALSE(csv.empty());
    EXPECT_EQ(csv.back(), '\n');
    const auto rows = CsvCells(csv);
    ASSERT_EQ(rows.size(), 6u); // header, four tiers, all
    const std::size_t columns = rows[0].size();
    // Fourteen fixed columns come first, then one for each of the 11 kinds of pair.
    EXPECT_EQ(columns, 14u + 11u);
    EXPECT_EQ(rows[0][0], "tier");
    EXPECT_EQ(rows[0][3], "win_rate");
    EXPECT_EQ(rows[0][14], "pairs_NoEffect");
    EXPECT_EQ(rows[0].back(), "pairs_Arrow");
    const char* names[] = {"Beginner", "Meduim", "Strong", "Ostrel", "all"};
    for (std::size_t r = 1; r < rows.size(); ++r) {
        // Empty tiers keep their blank cells, so a column's index means the same in each row.
        EXPECT_EQ(rows[r].size(), columns) << r;
        EXPECT_EQ(rows[r][0], names[r - 1]);
    }
    EXPECT_EQ(rows[1][1], "2");
    EXPECT_EQ(std::stod(rows[1][3]), 0.5);
    EXPECT_EQ(rows[2][1], "0");
    EXPECT_EQ(rows[2][3], ""); // no games, no rate
    EXPECT_EQ(rows[5][1], "3");
    // The kinds follow the order of their enum values from column 14 on. Three games of 3 Fire
    // pairs make 9, again without the tutorial.
    EXPECT_EQ(rows[5][14 + static_cast<std::size_t>(typeTiles::Fire)], "9");
}

// The "50.0" is Beginner's one win in two as a percentage, where the JSON and the CSV give 0.5.
// The 600 s comes from the setup, and Unit_1 is named although the sample has no such pair.
TEST(SimTable, TextNamesEveryTierKindAndStall) {
    const std::string text = SampleTable().Text(SampleSetup());
    for (const char* part :
         {"Beginner", "Meduim", "Strong", "Ostrel", "tutorial", "Unit_1", "Arrow", "50.0",
          "stalls (no result within 600 s of game time): 1", "career 1 game 7: state IN_GAME, tier Meduim"})
        EXPECT_THAT(text, HasSubstr(part));
}

TEST(TurnCounter, ATurnLastsThroughItsComboMoves) {
    // The counter is never handed the records: it picks them up from Trace, so it has to exist
    // before the first one is made.
    TurnCounter counter;
    Trace::Record("turn_start", {{"side", "YOU"}, {"human", true}, {"combo", 1}}); // before the match
    Trace::Record("game_state", {{"from", "INITIAL_STATE"}, {"to", "IN_GAME"}});
    Trace::Record("turn_start", {{"side", "YOU"}, {"human", true}, {"combo", 1}});
    Trace::Record("turn_start", {{"side", "YOU"}, {"human", true}, {"combo", 2}});
    Trace::Record("turn_start", {{"side", "YOU"}, {"human", true}, {"combo", 3}});
    Trace::Record("turn_start", {{"side", "Bob"}, {"human", false}, {"combo", 1}});
    Trace::Record("turn_start", {{"side", "Bob"}, {"human", false}, {"combo", 2}});
    Trace::Record("turn_start", {{"side", "YOU"}, {"human", true}, {"combo", 1}});
    // Only the records with combo 1 after the match began open a turn: YOU, Bob, YOU. Combos 2 and
    // 3 carry on the turn they are in.
    EXPECT_EQ(counter.Turns(), 3);
    EXPECT_EQ(counter.HumanTurns(), 2);
    // Entering IN_GAME again starts both counts from zero, so they have to be read before the next
    // match begins.
    Trace::Record("game_state", {{"from", "GAME_OVER"}, {"to", "IN_GAME"}});
    EXPECT_EQ(counter.Turns(), 0);
    EXPECT_EQ(counter.HumanTurns(), 0);
}

TEST(ProgressBar, LineShowsTheShareDoneAndTheTimeLeft) {
    // The arguments are games done, games in all, seconds gone and the bar's width. Five games in
    // 30 s are 6 s each, so the five left need another 30 s.
    EXPECT_EQ(ProgressBar::Line(5, 10, 30, 10), "[#####.....] 5/10 games, 0:30, about 0:30 left");
    // 3725 s is 1 h, 2 min and 5 s; the hours appear only when there are some, and a finished run
    // has no time left to tell.
    EXPECT_EQ(ProgressBar::Line(10, 10, 3725, 4), "[####] 10/10 games, 1:02:05");
    // With no game done there is no pace to judge by, so the estimate is left out.
    EXPECT_EQ(ProgressBar::Line(0, 10, 0, 4), "[....] 0/10 games, 0:00");
}

} // namespace
} // namespace ps
