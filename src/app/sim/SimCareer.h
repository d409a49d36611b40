#pragma once
// One simulated player: the career's games played one after another in one data folder, so the
// stored counters (tutorial done, tier count, ranked points, gold, level) grow as a player's
// would. Each game runs the app's own session, headless, until the match recorder has its
// result; a game that passes the game-time limit is a stall, and the career goes on in a new
// session on the same folder, like a player who restarts the app.
//
// Everything is this thread's own (engine, store, trace sink, log), so careers run side by side.
#include "app/sim/SimOptions.h"
#include "app/sim/SimTable.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace ps {

struct MatchFacts;

class SimCareer {
  public:
    struct Plan {
        std::uint64_t index = 0;
        std::uint64_t games = 0;
        std::uint64_t seed = 0;
    };
    struct Result {
        SimTable table;
        std::string error; // a session that could not start; the games not played are missing
    };

    // heldCount: the stored tier count written before every load (--tier), none to let it move.
    SimCareer(const SimOptions& options, std::filesystem::path folder, std::optional<std::int32_t> heldCount);

    // onGame is called after each game (won, lost or stalled) on the calling thread.
    Result Play(const Plan& plan, const std::function<void()>& onGame) const;

    // The seed of the career's n-th session (0 the first; another after each stall).
    static std::uint64_t SessionSeed(std::uint64_t careerSeed, std::uint64_t session);
    // The recorder's facts of one match as the table counts them.
    static SimMatch FromFacts(const MatchFacts& facts, std::uint64_t career, std::uint64_t game);

  private:
    const SimOptions& options;
    std::filesystem::path folder;
    std::optional<std::int32_t> heldCount;
};

} // namespace ps
