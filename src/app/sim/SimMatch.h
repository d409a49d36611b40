#pragma once
// One game of a simulated career, as the simulator tallies it.
#include "match/typeIA.h"
#include "match/typeTiles.h"

#include <array>
#include <cstdint>

namespace ps {

struct SimMatch {
    static constexpr std::size_t KindCount = 11; // typeTiles NoEffect .. Arrow

    std::uint64_t career = 0;
    std::uint64_t game = 0; // within the career, from 0
    bool tutorial = false;
    bool humanWon = false;
    typeIA tier = typeIA::Beginner;
    std::int32_t rounds = 0;
    double gameSeconds = 0;
    std::int32_t turns = 0; // of both sides; a turn lasts until a miss or the timer
    std::int32_t humanTurns = 0;
    std::int32_t moves = 0; // two tiles turned each; a pair gives the side another move
    std::int32_t humanMoves = 0;
    std::int32_t humanPairs = 0;
    std::int32_t computerPairs = 0;
    std::array<std::int32_t, KindCount> pairsByKind{}; // both sides, by typeTiles value
    std::int32_t rankedPoints = 0;                     // the change at the result
    std::int32_t gold = 0;                             // won at the result

    // The losing side never found a pair: a match nobody would call a contest.
    bool ShutOut() const { return (humanWon ? computerPairs : humanPairs) == 0; }
};

} // namespace ps
