/*
 * Turns the trace records of one thread into per-match facts. A game_state record to IN_GAME opens
 * a match, the records that follow add to it, and match_end moves it to the finished list. Gold is
 * the exception: it is also accepted after match_end, until the next match begins or the finished
 * list is taken.
 */
#include "app/MatchRecorder.h"

#include "match/GameManager.h"
#include "match/Player.h"
#include "match/typeIA.h"
#include "platform/core/Engine.h"
#include "platform/store/PreferenceStore.h"
#include "shop/CurrencyManager.h"

#include <utility>

namespace ps {
namespace {

// A missing or non-numeric field reads as 0, so an incomplete record never throws here.
int IntField(const nlohmann::json& fields, const char* key) {
    auto it = fields.find(key);
    return it != fields.end() && it->is_number() ? it->get<int>() : 0;
}

std::string StringField(const nlohmann::json& fields, const char* key) {
    auto it = fields.find(key);
    return it != fields.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

// Closes the last match to gold as well: a gold record arriving before the next match is then
// dropped.
std::vector<MatchFacts> MatchRecorder::TakeFinished() {
    lastFinishedOpen = false;
    return std::exchange(finished, {});
}

// A match still open is discarded without reaching the finished list. Facts whose source object is
// absent keep their defaults, such as -1 for the stored totals.
void MatchRecorder::BeginMatch() {
    current = MatchFacts{};
    lastFinishedOpen = false;
    if (Engine* e = Engine::TryCurrent()) {
        startTime = e->GetTime().time;
        startFrame = e->GetTime().frameCount;
    }
    // Whether it is the tutorial and which tier plays are settled by the time play starts, and
    // no record carries them: the match controller of this thread tells.
    if (const GameManager* game = GameManager::Instance) {
        current->tutorial = game->isTutorial;
        if (const Player* computer = game->opponents)
            current->computerTier = std::string(EnumName(computer->IA_type));
        if (const Player* human = game->player) current->storedRankedPoints = human->currentScore;
    }
    current->saved = PreferenceStore::ProgressKept();
    // The totals as they stand when play starts; the records move them on.
    if (const CurrencyManager* gold = CurrencyManager::Instance) current->storedGold = gold->totalCurrency;
}

void MatchRecorder::OnRecord(std::string_view type, const nlohmann::json& fields) {
    if (type == "game_state") {
        if (StringField(fields, "to") == "IN_GAME") BeginMatch();
        return;
    }
    if (type == "gold") {
        auto it = fields.find("total");
        if (it == fields.end() || !it->is_number()) return;
        // The total replaces the old one: if a match ended at 120 and a record then says 170, its
        // storedGold becomes 170.
        if (current)
            current->storedGold = it->get<int>();
        else if (lastFinishedOpen && !finished.empty())
            finished.back().storedGold = it->get<int>();
        return;
    }
    if (!current) return;
    MatchFacts& m = *current;
    if (type == "round_start") {
        ++m.rounds;
    } else if (type == "turn_start") {
        ++m.moves;
        auto it = fields.find("human");
        if (it != fields.end() && it->is_boolean() && it->get<bool>()) ++m.humanMoves;
    } else if (type == "pair_found") {
        (StringField(fields, "side") == "player" ? m.pairsFoundHuman : m.pairsFoundComputer) += 1;
        // Only the first kind is counted, so a pair adds one to the map however many kinds it
        // lists.
        auto kinds = fields.find("kinds");
        if (kinds != fields.end() && kinds->is_array() && !kinds->empty() && (*kinds)[0].is_string())
            ++m.pairsFound[(*kinds)[0].get<std::string>()];
    } else if (type == "pair_missed") {
        ++m.pairsMissed;
    } else if (type == "ranked_points") {
        if (auto to = fields.find("to"); to != fields.end() && to->is_number())
            m.storedRankedPoints = to->get<int>();
    } else if (type == "match_end") {
        m.winner = StringField(fields, "winner");
        auto won = fields.find("human_won");
        m.humanWon = won != fields.end() && won->is_boolean() && won->get<bool>();
        m.rankedPoints = IntField(fields, "ranked_points");
        // Progress must be kept at both the start and the end; a false from either stays.
        m.saved = m.saved && PreferenceStore::ProgressKept();
        m.gold = IntField(fields, "gold");
        m.turns = turnCounter.Turns();
        m.humanTurns = turnCounter.HumanTurns();
        if (Engine* e = Engine::TryCurrent()) {
            m.gameSeconds = e->GetTime().time - startTime;
            m.frames = e->GetTime().frameCount - startFrame;
        }
        m.finished = true;
        // m refers into current, so it must not be read after this move and the reset.
        finished.push_back(std::move(m));
        current.reset();
        lastFinishedOpen = true;
        // Called last, when the recorder's own state is already settled.
        if (onMatchEnd) onMatchEnd(finished.back());
    }
}

} // namespace ps
