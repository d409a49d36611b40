#pragma once
// Collects the facts of every match played on this thread from the trace records the game
// already writes (game_state, round_start, turn_start, pair_found, pair_missed, ranked_points,
// match_end, gold).
// It prints nothing: the headless summaries and the balance simulator read MatchFacts.
//
// A match runs from the match controller entering IN_GAME to its match_end record. The gold a
// player collects on the result screen arrives after match_end, so the stored gold total of a
// finished match keeps following the gold records until the next match starts.
#include "app/sim/TurnCounter.h"
#include "platform/core/Trace.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ps {

struct MatchFacts {
    std::string winner; // the winning side's name
    bool humanWon = false;
    bool tutorial = false;
    std::string computerTier; // typeIA name of the computer side ("Meduim", "Tutorial"...)
    int rounds = 0;           // boards dealt
    double gameSeconds = 0;   // game time from IN_GAME to the result
    std::uint64_t frames = 0; // frames from IN_GAME to the result
    int turns = 0;            // turns of both sides; a turn lasts through its combo moves
    int humanTurns = 0;
    int moves = 0; // turn_start records: two tiles turned each, a found pair gives another
    int humanMoves = 0;
    int pairsFoundHuman = 0;
    int pairsFoundComputer = 0;
    int pairsMissed = 0;
    std::map<std::string, int> pairsFound; // per tile kind, both sides
    int rankedPoints = 0;                  // the change at the result, signed: a loss reads negative
    int storedRankedPoints = -1;           // the player's points after the match; -1 when unknown
    int gold = 0;                          // gold won by this match
    int storedGold = -1;                   // total gold after the match and its collection; -1 when unknown
    bool saved = true;                     // the totals were kept (false: this run saves nothing)
    bool finished = false;

    int PairsFoundTotal() const { return pairsFoundHuman + pairsFoundComputer; }
};

class MatchRecorder : public TraceSink {
  public:
    MatchRecorder() = default;

    void OnRecord(std::string_view type, const nlohmann::json& fields) override;

    // Every match that reached its result, in order.
    const std::vector<MatchFacts>& Finished() const { return finished; }
    // The match in play, if any.
    const std::optional<MatchFacts>& Current() const { return current; }
    // Hands over the finished matches and forgets them (long simulations).
    std::vector<MatchFacts> TakeFinished();

    // Called on each match_end, with the facts as they stand then (storedGold may still change).
    std::function<void(const MatchFacts&)> onMatchEnd;

  private:
    void BeginMatch();

    TurnCounter turnCounter; // follows the same records, from the same IN_GAME
    std::optional<MatchFacts> current;
    std::vector<MatchFacts> finished;
    bool lastFinishedOpen = false; // the last finished match still takes gold records
    double startTime = 0;
    std::uint64_t startFrame = 0;
};

} // namespace ps
