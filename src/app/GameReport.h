#pragma once
// The one-line summary of each game of a run (winner, rounds, ranked points, gold, game
// seconds), or with --json one JSON object per game, printed from the match recorder's facts
// once a game is over (its result screen left, or the run ended).
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdio>
#include <string>

namespace ps {

class MatchRecorder;
struct MatchFacts;

class GameReport {
  public:
    enum class Format { Text, Json };

    GameReport(std::FILE* out, Format format);

    // Prints the recorder's finished games not printed yet, at most up to the count-th.
    void PrintUpTo(const MatchRecorder& recorder, std::size_t count);
    std::size_t Printed() const { return printed; }

    // Game `number` (from 1) as one line of text / as one JSON object.
    static std::string Line(const MatchFacts& facts, std::size_t number);
    static nlohmann::json Json(const MatchFacts& facts, std::size_t number);

  private:
    std::FILE* out;
    Format format;
    std::size_t printed = 0;
};

} // namespace ps
