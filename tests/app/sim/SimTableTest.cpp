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

// Feeds hand-made results into the table and compares its figures with ones worked out by hand, so
// no game is played here. Match builds one result with fixed counts, SampleTable and TwoCareers
// gather such results, and the tests read them back as rows, merged tables, JSON, CSV and text.
// The expected numbers follow from the constants in those builders, so changing one constant moves
// the expectations of several tests. The interval, the turn counter and the progress line are
// tested without a table.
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
        // Half a unit of the fourth decimal, the precision of the listed values. For 0 of 10 the
        // upper end is z²/(n + z²) = 3.8416/13.8416 = 0.2775.
        EXPECT_NEAR(w.low, c.low, 5e-5) << c.successes << "/" << c.trials;
        EXPECT_NEAR(w.high, c.high, 5e-5) << c.successes << "/" << c.trials;
    }
    // The ends are exact, and no games say nothing.
    EXPECT_EQ(WilsonInterval::Of(0, 7).low, 0.0);
    EXPECT_EQ(WilsonInterval::Of(7, 7).high, 1.0);
    // The score formula divides by the number of trials, so zero trials need an answer of their
    // own: the whole range from 0 to 1.
    const WilsonInterval none = WilsonInterval::Of(0, 0);
    EXPECT_EQ(none.low, 0.0);
    EXPECT_EQ(none.high, 1.0);
}

// One result whose counts agree with each other: 6 human and 2 computer pairs make 8, as do 3 Fire
// and 5 Arrow, and the computer is left with 10 of the 20 turns. The career and game numbers keep
// their defaults, so a test that depends on them must set them.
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

// Three games at two tiers, one tutorial and one stall, with Meduim and Ostrel left empty so that
// the outputs also have tiers without games to show.
SimTable SampleTable() {
    SimTable table;
    table.Add(Match(typeIA::Beginner, true, 3, 200));
    table.Add(Match(typeIA::Beginner, false, 4, 300));
    table.Add(Match(typeIA::Strong, false, 2, 100));
    SimMatch tutorial = Match(typeIA::Tutorial, true, 2, 60);
    // Match sets only the tier, so the flag that marks a tutorial game is set here.
    tutorial.tutorial = true;
    table.Add(tutorial);
    table.AddStall({1, 7, "state IN_GAME, tier Meduim"});
    return table;
}

// The empty tier stands for a run that holds no tier and comes out as null in the JSON. afterGames
// is not named and keeps its default.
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
    // Two games of Match: 2 x (6 + 2) = 16 pairs in 2 x 20 = 40 turns. Each side is then measured
    // against its own 20 turns, and the last rate against 2 x 32 = 64 moves.
    EXPECT_DOUBLE_EQ(beginner.PairsPerTurn(), 16.0 / 40);
    EXPECT_DOUBLE_EQ(beginner.HumanPairsPerTurn(), 12.0 / 20);
    EXPECT_DOUBLE_EQ(beginner.ComputerPairsPerTurn(), 4.0 / 20);
    EXPECT_DOUBLE_EQ(beginner.PairsPerMove(), 16.0 / 64);
    EXPECT_EQ(table.Tier(typeIA::Meduim).games, 0u);
    EXPECT_EQ(table.Tier(typeIA::Strong).games, 1u);

    const SimTable::Row all = table.All();
    EXPECT_EQ(all.games, 3u); // the tutorial is not in it
    // Three games at 5 Arrow pairs each; the tutorial's 5 would make it 20.
    EXPECT_EQ(all.pairsByKind[static_cast<std::size_t>(typeTiles::Arrow)], 15);
    EXPECT_EQ(table.Tutorial().games, 1u);
    // A stall counts as a game played: three at the tiers, one tutorial and one stall.
    EXPECT_EQ(table.GamesPlayed(), 5u);
    ASSERT_EQ(table.Stalls().size(), 1u);
}

// Counts add up whatever the order, but stalls form a list, and merging appends each part's stalls
// after those already there.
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

// Two careers of hand-made results: career 0 plays a tutorial and then five games, career 1 a
// tutorial and three. Their figures are counted by hand in the comments.
SimTable TwoCareers(int onlyCareer = -1) {
    struct Game {
        std::uint64_t career, game;
        typeIA tier;
        bool won;
        double seconds;
        std::int32_t humanPairs, computerPairs;
    };
    const Game games[] = {
        {0, 0, typeIA::Tutorial, true, 50, 3, 0},   // tutorial shut-out
        {0, 1, typeIA::Beginner, true, 100, 5, 0},  // the computer never found a pair: a shut-out
        {0, 2, typeIA::Beginner, false, 300, 0, 6}, // the human never did: a shut-out
        {0, 3, typeIA::Meduim, false, 200, 2, 7},
        {0, 4, typeIA::Meduim, true, 400, 6, 1},
        {0, 5, typeIA::Meduim, true, 250, 4, 0}, // shut-out
        {1, 0, typeIA::Tutorial, true, 70, 3, 1},
        {1, 1, typeIA::Beginner, false, 120, 0, 0}, // a loss without a pair: shut-out
        {1, 2, typeIA::Beginner, false, 180, 3, 5},
        {1, 3, typeIA::Beginner, true, 160, 5, 3},
    };
    SimTable table;
    for (const Game& g : games) {
        // The default of -1 takes both careers. The sign is checked before the cast, which would
        // turn -1 into a huge career number.
        if (onlyCareer >= 0 && g.career != static_cast<std::uint64_t>(onlyCareer)) continue;
        SimMatch m = Match(g.tier, g.won, 2, g.seconds);
        m.career = g.career;
        m.game = g.game;
        m.tutorial = g.tier == typeIA::Tutorial;
        // These replace Match's fixed 6 and 2, because a shut-out is decided by the losing side's
        // pairs. The pairs by kind keep Match's values and do not add up to these, so do not
        // compare the two on this table.
        m.humanPairs = g.humanPairs;
        m.computerPairs = g.computerPairs;
        table.Add(m);
    }
    return table;
}

TEST(SimTable, MedianShutOutsAndTheLongRunOfHandMadeCareers) {
    const SimTable table = TwoCareers();
    const SimTable::Row all = table.All();
    ASSERT_EQ(all.games, 8u);
    // 100 120 160 180 | 200 250 300 400: the middle two are 180 and 200.
    EXPECT_DOUBLE_EQ(all.MedianGameSeconds(), 190);
    // Beginner 100 300 120 180 160: an odd count, the middle one.
    EXPECT_DOUBLE_EQ(table.Tier(typeIA::Beginner).MedianGameSeconds(), 160);
    // Career 0's games 1, 2 and 5 and career 1's game 1. The tutorial shut-out is counted only in
    // the tutorial's own row.
    EXPECT_EQ(all.shutOuts, 4u);
    EXPECT_DOUBLE_EQ(all.ShutOutRate(), 0.5);
    EXPECT_EQ(table.Tier(typeIA::Meduim).shutOuts, 1u);
    EXPECT_EQ(table.Tutorial().shutOuts, 1u);

    // Careers' own win rates outside the tutorial: career 0 won 3 of 5, career 1 one of 3.
    const SimTable::CareerSpread whole = table.CareerWinRates();
    EXPECT_EQ(whole.careers, 2u);
    EXPECT_DOUBLE_EQ(whole.lowest, 1.0 / 3);
    EXPECT_DOUBLE_EQ(whole.highest, 0.6);
    EXPECT_DOUBLE_EQ(whole.median, (1.0 / 3 + 0.6) / 2);

    // After their first three games: career 0's games 3, 4 and 5 (all Meduim, two won), career
    // 1's game 3 (Beginner, won).
    const SimTable later = table.After(3);
    EXPECT_EQ(later.Tutorial().games, 0u);
    EXPECT_EQ(later.Tier(typeIA::Beginner).games, 1u);
    EXPECT_EQ(later.Tier(typeIA::Meduim).games, 3u);
    EXPECT_EQ(later.All().humanWins, 3u);
    EXPECT_DOUBLE_EQ(later.All().MedianGameSeconds(), 225); // 160 200 | 250 400
    // Only career 0's game 5 is left of the four.
    EXPECT_EQ(later.All().shutOuts, 1u);
    const SimTable::CareerSpread longRun = later.CareerWinRates();
    EXPECT_EQ(longRun.careers, 2u);
    // Career 0 won two of its three remaining games, career 1 its only one.
    EXPECT_DOUBLE_EQ(longRun.lowest, 2.0 / 3);
    EXPECT_DOUBLE_EQ(longRun.highest, 1.0);
    // Each career played apart and merged, in either order, the long run is the same.
    SimTable merged;
    // Career 1 goes in first, the reverse of the table above, so a result that depended on the
    // order of merging would differ.
    merged.Merge(TwoCareers(1));
    merged.Merge(TwoCareers(0));
    const SimTable mergedLater = merged.After(3);
    EXPECT_EQ(mergedLater.All().games, 4u);
    EXPECT_DOUBLE_EQ(mergedLater.All().MedianGameSeconds(), 225);
    EXPECT_DOUBLE_EQ(mergedLater.CareerWinRates().lowest, 2.0 / 3);

    // The outputs carry the same figures.
    SimTable::Setup setup = SampleSetup();
    // Must match the After(3) above, or the long-run figures below would describe another cut.
    setup.afterGames = 3;
    const nlohmann::json j = table.Json(setup);
    EXPECT_DOUBLE_EQ(j["all"]["medianGameSeconds"].get<double>(), 190);
    EXPECT_EQ(j["all"]["shutOuts"], 4);
    EXPECT_DOUBLE_EQ(j["all"]["shutOutRate"].get<double>(), 0.5);
    EXPECT_EQ(j["afterGames"], 3);
    EXPECT_EQ(j["longRun"]["all"]["games"], 4);
    // The tiers come in a fixed order, Beginner first, so index 1 is Meduim.
    EXPECT_EQ(j["longRun"]["tiers"][1]["games"], 3);
    EXPECT_DOUBLE_EQ(j["longRun"]["careerWinRateLowest"].get<double>(), 2.0 / 3);
    EXPECT_DOUBLE_EQ(j["longRun"]["careerWinRateHighest"].get<double>(), 1.0);
    const std::string text = table.Text(setup);
    EXPECT_THAT(text, HasSubstr("shut-outs (the losing side never found a pair): 4 of 8 games (50.0%)"));
    EXPECT_THAT(text, HasSubstr("each career's games after its first 3"));
    // With two careers the median is the mean of both rates: (66.7 + 100) / 2 = 83.3.
    EXPECT_THAT(text, HasSubstr("2 careers, lowest 66.7%, median 83.3%, highest 100.0%"));
}

TEST(SimTable, JsonShape) {
    const nlohmann::json j = SampleTable().Json(SampleSetup());
    EXPECT_EQ(j["games"], 5);
    EXPECT_EQ(j["seed"], 9);
    EXPECT_EQ(j["humanBot"], "random");
    EXPECT_TRUE(j["tier"].is_null());
    EXPECT_EQ(j["careers"], 2);
    // All four tiers are listed in this order even when they have no games, so a reader may go by
    // position.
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
    // One win in two games is weak evidence, so the interval must reach out on both sides of the
    // rate.
    EXPECT_LT(beginner["winRateLow"].get<double>(), 0.5);
    EXPECT_GT(beginner["winRateHigh"].get<double>(), 0.5);
    // Every kind has its key, with 0 for one that was never paired. Fire is 2 games x 3 pairs.
    EXPECT_EQ(beginner["pairsByKind"].size(), 11u);
    EXPECT_EQ(beginner["pairsByKind"]["Fire"], 6);
    EXPECT_EQ(beginner["pairsByKind"]["Unit_2"], 0);
    // A tier without games has no rates rather than made-up zeros.
    EXPECT_TRUE(j["tiers"][1]["winRate"].is_null());
    EXPECT_EQ(j["tiers"][1]["games"], 0);

    EXPECT_EQ(j["all"]["games"], 3);
    EXPECT_EQ(j["tutorial"]["games"], 1);
    EXPECT_EQ(j["stalls"], 1);
    EXPECT_EQ(j["stallList"][0]["career"], 1);
    EXPECT_EQ(j["stallList"][0]["game"], 7);
}

// Splits the text into rows and cells at plain commas. It knows no quoting, so a cell that held a
// comma would come apart and shift the columns after it.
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
        // getline yields nothing after a final comma, so a row ending in an empty cell would come
        // out one column short and fail the width check.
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
    ASSERT_EQ(rows.size(), 11u); // header, four tiers and all, then the same for the long run
    const std::size_t columns = rows[0].size();
    // 14 fixed columns, then 11 kinds at 14 to 24, then 7 more from 25 on. A new kind would move
    // every index from 25 up.
    EXPECT_EQ(columns, 14u + 11u + 7u);
    EXPECT_EQ(rows[0][0], "tier");
    EXPECT_EQ(rows[0][3], "win_rate");
    EXPECT_EQ(rows[0][14], "pairs_NoEffect");
    EXPECT_EQ(rows[0][24], "pairs_Arrow");
    EXPECT_EQ(rows[0][25], "median_game_seconds");
    EXPECT_EQ(rows[0][28], "from_game");
    EXPECT_EQ(rows[0].back(), "career_win_rate_highest");
    const char* names[] = {"Beginner", "Meduim", "Strong", "Ostrel", "all"};
    for (std::size_t r = 1; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r].size(), columns) << r;
        // Rows 1 to 5 and 6 to 10 repeat the same five names: row 6 gives (6 - 1) % 5 = 0,
        // Beginner again.
        EXPECT_EQ(rows[r][0], names[(r - 1) % 5]);
        // The first block covers games from number 0, the second the long run. Csv() is given no
        // setup here, so its cut is the default of 20.
        EXPECT_EQ(rows[r][28], r <= 5 ? "0" : "20") << r;
    }
    EXPECT_EQ(rows[1][1], "2");
    EXPECT_EQ(std::stod(rows[1][3]), 0.5);
    EXPECT_EQ(rows[2][1], "0");
    EXPECT_EQ(rows[2][3], ""); // no games, no rate
    EXPECT_EQ(rows[5][1], "3");
    // Row 5 is "all": three games at 3 Fire pairs each, without the tutorial.
    EXPECT_EQ(rows[5][14 + static_cast<std::size_t>(typeTiles::Fire)], "9");
}

// The expected 600 s comes from SampleSetup and the stall's line from SampleTable, so they change
// together with those builders.
TEST(SimTable, TextNamesEveryTierKindAndStall) {
    const std::string text = SampleTable().Text(SampleSetup());
    for (const char* part :
         {"Beginner", "Meduim", "Strong", "Ostrel", "tutorial", "Unit_1", "Arrow", "50.0",
          "stalls (no result within 600 s of game time): 1", "career 1 game 7: state IN_GAME, tier Meduim"})
        EXPECT_THAT(text, HasSubstr(part));
}

TEST(TurnCounter, ATurnLastsThroughItsComboMoves) {
    TurnCounter counter;
    // The counter must exist before the events are recorded. This start comes before IN_GAME and
    // must not be counted, or the total below would be 4.
    Trace::Record("turn_start", {{"side", "YOU"}, {"human", true}, {"combo", 1}}); // before the match
    Trace::Record("game_state", {{"from", "INITIAL_STATE"}, {"to", "IN_GAME"}});
    Trace::Record("turn_start", {{"side", "YOU"}, {"human", true}, {"combo", 1}});
    // A combo above 1 is a further move in the same turn, so it adds nothing.
    Trace::Record("turn_start", {{"side", "YOU"}, {"human", true}, {"combo", 2}});
    Trace::Record("turn_start", {{"side", "YOU"}, {"human", true}, {"combo", 3}});
    Trace::Record("turn_start", {{"side", "Bob"}, {"human", false}, {"combo", 1}});
    Trace::Record("turn_start", {{"side", "Bob"}, {"human", false}, {"combo", 2}});
    Trace::Record("turn_start", {{"side", "YOU"}, {"human", true}, {"combo", 1}});
    // The starts at combo 1 since the match began: YOU, Bob, YOU.
    EXPECT_EQ(counter.Turns(), 3);
    EXPECT_EQ(counter.HumanTurns(), 2);
    // Entering IN_GAME again begins a new match and sets both counts back to zero.
    Trace::Record("game_state", {{"from", "GAME_OVER"}, {"to", "IN_GAME"}});
    EXPECT_EQ(counter.Turns(), 0);
    EXPECT_EQ(counter.HumanTurns(), 0);
}

TEST(ProgressBar, LineShowsTheShareDoneAndTheTimeLeft) {
    // Arguments are games done, games in all, seconds passed and the bar's width. Five games in 30
    // seconds is 6 seconds each, so the five to come need about 30 more.
    EXPECT_EQ(ProgressBar::Line(5, 10, 30, 10), "[#####.....] 5/10 games, 0:30, about 0:30 left");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the hours appear only once there are some.
    // A finished run has no time left to show.
    EXPECT_EQ(ProgressBar::Line(10, 10, 3725, 4), "[####] 10/10 games, 1:02:05");
    // With no game done there is no pace to estimate from, so the time left is omitted.
    EXPECT_EQ(ProgressBar::Line(0, 10, 0, 4), "[....] 0/10 games, 0:00");
}

} // namespace
} // namespace ps
