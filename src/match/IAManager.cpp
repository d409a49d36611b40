/*
 * Chooses the computer side's tier and its moves. Awake indexes the tunings by tier for GetIA,
 * while SetIAPalier loads the stored count and maps it to a tier. IncrementVictory and
 * DecrementVictory work on the loaded countVictory and write it back, so SetIAPalier has to run
 * before them or the stored progress is replaced. ChooseTiles keeps no state here: the caller
 * passes in the side's own.
 */
#include "match/IAManager.h"

#include "match/BoardManager.h"
#include "match/Player.h"
#include "match/Tile.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Saturating.h"
#include "platform/store/PlayerPrefs.h"

#include <limits>

namespace ps {

void IAManager::Awake() {
    instance = this;
    dicoIA.clear();
    for (const IA& ia : listIA) {
        // The first entry of a tier wins; later duplicates are logged and dropped.
        if (dicoIA.count(ia.type)) {
            Log::Error("Already Contain Key : {}", EnumName(ia.type));
            continue;
        }
        dicoIA.emplace(ia.type, ia);
    }
}

void IAManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

PlayerStats IAManager::GetIA(typeIA _type) const {
    const auto found = dicoIA.find(_type);
    if (found != dicoIA.end()) return found->second.stats;
    Log::Error("Dont contain stats for IA : {}", EnumName(_type));
    return baseIA;
}

typeIA IAManager::SetIAPalier() {
    countVictory = PlayerPrefs::GetIntInRange(KEY_VictoryPalier, 0, 0, std::numeric_limits<int>::max());
    // An empty table has no last entry to fall back on: the weakest tier is the safe answer.
    if (listPalier.empty()) {
        Log::Error("No tier thresholds (listPalier is empty): playing Beginner");
        return typeIA::Beginner;
    }
    // Each entry covers its own threshold up to, but not including, the next. With thresholds 0, 3
    // and 7, a count of 3 takes the second entry, and 7 or more the last. The first threshold
    // should be 0, because a lower count fits no interval and also takes the last entry.
    for (std::size_t i = 0; i + 1 < listPalier.size(); ++i)
        if (listPalier[i].countVictory <= countVictory && countVictory < listPalier[i + 1].countVictory)
            return listPalier[i].levelOpponent;
    return listPalier.back().levelOpponent;
}

void IAManager::IncrementVictory() {
    countVictory = Saturating::Add(countVictory, 1);
    PlayerPrefs::SetInt(KEY_VictoryPalier, countVictory);
}

void IAManager::DecrementVictory() {
    // With countvictoryLose 3, a count of 5 drops to 2, and a count of 2 gives -1 and is raised to
    // 0.
    countVictory = Saturating::Add(countVictory, -countvictoryLose);
    if (countVictory < 0) countVictory = 0;
    PlayerPrefs::SetInt(KEY_VictoryPalier, countVictory);
}

bool IAManager::ChooseTiles(const PlayerStats& stats, bool& firstMouve, std::int32_t currentCombo,
                            float& currentPourcent, BoardManager& board, std::vector<Tile*>& choosenTiles) {
    choosenTiles.clear();
    // Every chance succeeds on a draw at or below it, and is never clamped: the combo may push
    // it to 0 (only a draw of exactly 0 succeeds) or below (never).
    const auto succeeds = [](float chance) { return Random::Range(0.0f, 100.0f) <= chance; };
    // A combo of 1 costs nothing. With pourcentLost 10 and a combo of 3 the loss is 20, so a
    // chance of 80 becomes 60.
    const float lost = stats.pourcentLost * static_cast<float>(currentCombo - 1);

    // The flag is cleared only when the draw succeeds, so a failed draw leaves this opening
    // available for the next move.
    if (firstMouve && succeeds(stats.pourcentFirstMove)) {
        choosenTiles = board.GetTiles(2, true);
        firstMouve = false;
        return !choosenTiles.empty();
    }

    std::vector<Tile*> known = board.HasPairKnow();
    if (!known.empty()) {
        choosenTiles = std::move(known);
        currentPourcent = stats.pourcentKnowTiles - lost;
        if (!succeeds(currentPourcent)) choosenTiles = board.GetTiles(2, false); // forgot: a sure miss
        return !choosenTiles.empty();
    }

    Tile* first = board.GetRandomTile();
    if (!first) return false;
    Tile* second = nullptr;
    if (Tile* partner = board.HasPairOfTile(first)) {
        currentPourcent = stats.pourcentFindPair - lost;
        second = succeeds(currentPourcent) ? partner : board.GetRandomTileDifferent(first);
    } else {
        second = board.GetRandomTile(first); // a pair only by luck
    }
    choosenTiles.push_back(first);
    // Without a second tile the list holds one and the result is still true.
    if (second) choosenTiles.push_back(second);
    return true;
}

float IAManager::ThinkingTime(Vec2 range) {
    return Random::Range(range.x, range.y);
}

void IAManager::CancelPlannedTurns(Player& side) {
    side.CancelInvoke("TurnTiles");
}

} // namespace ps
