/*
 * Writes a sequence of trace records by hand and checks the match facts the recorder folds them
 * into. The recorder is never handed the records: they reach it through Trace::Record, so it has
 * to exist before the first one is written. A change to IN_GAME opens a match as Current, and
 * match_end moves it to Finished and calls onMatchEnd. Gold records that come later still update
 * the finished match until the next one opens.
 */
#include "app/MatchRecorder.h"

#include "platform/core/Trace.h"

#include <gtest/gtest.h>

namespace ps {
namespace {

// The records as the game writes them, in the order of a won match whose gold is collected on
// the result screen after match_end, then the start of the next match.
TEST(MatchRecorder, FoldsOneMatchOfRecordsAndFollowsTheCollectedGold) {
    MatchRecorder recorder;
    int ends = 0;
    recorder.onMatchEnd = [&](const MatchFacts& m) {
        ++ends;
        EXPECT_TRUE(m.finished);
    };
    Trace::Record("round_start", {{"number", 1}}); // before play: not counted
    Trace::Record("game_state", {{"from", "INITIAL_STATE"}, {"to", "IN_GAME"}});
    ASSERT_TRUE(recorder.Current().has_value());
    Trace::Record("round_start", {{"number", 1}});
    Trace::Record("turn_start", {{"side", "YOU"}, {"human", true}});
    Trace::Record("pair_found", {{"side", "player"}, {"kinds", {"Fire", "Fire"}}});
    Trace::Record("turn_start", {{"side", "YOU"}, {"human", true}, {"combo", 2}}); // same turn
    Trace::Record("pair_missed", {{"side", "player"}, {"kinds", {"Fire", "Heal"}}});
    Trace::Record("turn_start", {{"side", "Bob"}, {"human", false}});
    Trace::Record("pair_found", {{"side", "opponent"}, {"kinds", {"Heal", "Heal"}}});
    Trace::Record("round_start", {{"number", 2}});
    Trace::Record("pair_found", {{"side", "player"}, {"kinds", {"Fire", "Fire"}}});
    Trace::Record("gold", {{"reason", "pending"}, {"change", 30}, {"total", 100}, {"pending", 30}});
    Trace::Record("ranked_points", {{"from", 40}, {"to", 52}, {"change", 12}});
    Trace::Record("match_end", {{"winner", "YOU"}, {"human_won", true}, {"ranked_points", 12}, {"gold", 30}});
    Trace::Record("gold", {{"reason", "add"}, {"change", 30}, {"total", 130}, {"pending", 30}});

    ASSERT_EQ(recorder.Finished().size(), 1u);
    EXPECT_EQ(ends, 1);
    const MatchFacts& m = recorder.Finished()[0];
    EXPECT_EQ(m.winner, "YOU");
    EXPECT_TRUE(m.humanWon);
    // Three round_start records were written, but the one before IN_GAME is dropped.
    EXPECT_EQ(m.rounds, 2);
    EXPECT_EQ(m.turns, 2);
    EXPECT_EQ(m.humanTurns, 1);
    // Moves count the turn_start records, three in all and two of them human. Turns leave out the
    // one with combo 2, which gives 2 and 1 above.
    EXPECT_EQ(m.moves, 3);
    EXPECT_EQ(m.humanMoves, 2);
    EXPECT_EQ(m.pairsFoundHuman, 2);
    EXPECT_EQ(m.pairsFoundComputer, 1);
    EXPECT_EQ(m.pairsMissed, 1);
    // Kinds are pooled over both sides, and the missed Fire and Heal pair adds to neither.
    EXPECT_EQ(m.pairsFound.at("Fire"), 2);
    EXPECT_EQ(m.pairsFound.at("Heal"), 1);
    EXPECT_EQ(m.rankedPoints, 12);
    EXPECT_EQ(m.storedRankedPoints, 52);
    EXPECT_EQ(m.gold, 30);
    // The total was 100 at the pending record and became 130 with the add after match_end, while
    // gold stays 30 and is not counted twice.
    EXPECT_EQ(m.storedGold, 130);
    EXPECT_FALSE(recorder.Current().has_value());

    // The next match closes the last one: its gold records are its own.
    Trace::Record("game_state", {{"from", "INITIAL_STATE"}, {"to", "IN_GAME"}});
    Trace::Record("gold", {{"reason", "spend"}, {"change", -10}, {"total", 120}, {"pending", 0}});
    EXPECT_EQ(recorder.Finished()[0].storedGold, 130);
    EXPECT_EQ(recorder.Current()->storedGold, 120);
    Trace::Record("match_end", {{"winner", "Bob"}, {"human_won", false}, {"ranked_points", -8}, {"gold", 0}});
    // Taking the finished matches also empties the recorder's list, so a caller gets each match
    // once.
    ASSERT_EQ(recorder.TakeFinished().size(), 2u);
    EXPECT_TRUE(recorder.Finished().empty());
}

} // namespace
} // namespace ps
