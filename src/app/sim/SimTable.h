#pragma once
// The simulator's table: per computer tier, the games, the human side's win rate with its 95 %
// interval, rounds, game seconds (mean and median), pairs per turn, shut-outs, ranked points and
// gold per game, and the pairs found per tile kind; the tutorial counted apart, the stalls
// listed. The same rows again for the long run (each career's games after its first few), with
// the spread of the careers' own win rates there. Text, JSON and CSV.
#include "app/sim/SimMatch.h"
#include "app/sim/WilsonInterval.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ps {

class SimTable {
  public:
    static constexpr std::size_t TierCount = 4; // Beginner .. Ostrel; the tutorial is apart

    struct Row {
        std::uint64_t games = 0;
        std::uint64_t humanWins = 0;
        std::int64_t rounds = 0;
        double gameSeconds = 0;
        std::int64_t turns = 0;
        std::int64_t humanTurns = 0;
        std::int64_t moves = 0;
        std::int64_t humanMoves = 0;
        std::int64_t humanPairs = 0;
        std::int64_t computerPairs = 0;
        std::int64_t rankedPoints = 0;
        std::int64_t gold = 0;
        std::uint64_t shutOuts = 0;            // games whose losing side found no pair
        std::vector<double> gameSecondsOfEach; // for the median: one long game moves the mean only
        std::array<std::int64_t, SimMatch::KindCount> pairsByKind{};

        void Add(const SimMatch& match);
        void Merge(const Row& other);
        double WinRate() const;
        WilsonInterval WinInterval() const { return WilsonInterval::Of(humanWins, games); }
        double PerGame(double total) const;
        double PairsPerTurn() const;         // both sides
        double HumanPairsPerTurn() const;    // in the human side's turns
        double ComputerPairsPerTurn() const; // in the computer side's turns
        double PairsPerMove() const;         // the share of moves that found a pair
        double MedianGameSeconds() const;    // the middle game (the mean of the two middle ones)
        double ShutOutRate() const;
    };

    // The human side's win rate of each career, over the games it played: how far apart
    // players of one policy end up.
    struct CareerSpread {
        std::uint64_t careers = 0; // careers with at least one game
        double lowest = 0;
        double median = 0;
        double highest = 0;
    };

    struct Stall {
        std::uint64_t career = 0;
        std::uint64_t game = 0;
        std::string where; // the match's state and tier when the limit passed
    };

    // Describes the run in the JSON output (none of it depends on the number of threads).
    struct Setup {
        std::uint64_t matches = 0;
        std::uint64_t seed = 0;
        std::string humanBot;
        std::string tier;
        std::uint64_t careers = 0;
        std::uint64_t careerLength = 0;
        double stallSeconds = 0;
        // The long run starts after this many games of each career (the tutorial is the first).
        std::uint64_t afterGames = 20;
    };

    void Add(const SimMatch& match);
    void AddStall(Stall stall);
    // other's games after this table's: merging careers in their order gives one table whatever
    // thread played which.
    void Merge(const SimTable& other);

    const Row& Tier(typeIA tier) const;
    const Row& Tutorial() const { return tutorial; }
    Row All() const; // every tier, the tutorial excluded
    const std::vector<Stall>& Stalls() const { return stalls; }
    std::uint64_t GamesPlayed() const; // every game, the tutorials and stalls included

    // The table of each career's games after its first `games` (stalls left out): where a
    // player whose opponents follow their results ends up.
    SimTable After(std::uint64_t games) const;
    // Over the careers of this table, each career's win rate in its games outside the tutorial.
    CareerSpread CareerWinRates() const;

    std::string Text(const Setup& setup) const;
    nlohmann::json Json(const Setup& setup) const;
    std::string Csv(const Setup& setup) const;
    std::string Csv() const; // with the default Setup's long run

  private:
    std::array<Row, TierCount> tiers{};
    Row tutorial;
    std::vector<Stall> stalls;
    std::vector<SimMatch> matches; // every game added, in order: the long run is cut from them
};

} // namespace ps
