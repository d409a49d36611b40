#pragma once
// The simulator's table: per computer tier, the games, the human side's win rate with its 95 %
// interval, rounds, game seconds, pairs per turn, ranked points and gold per game, and the
// pairs found per tile kind; the tutorial counted apart, the stalls listed. Text, JSON and CSV.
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

    std::string Text(const Setup& setup) const;
    nlohmann::json Json(const Setup& setup) const;
    std::string Csv() const;

  private:
    std::array<Row, TierCount> tiers{};
    Row tutorial;
    std::vector<Stall> stalls;
};

} // namespace ps
