#pragma once
// The computer opponent's tiers: their tuning, the thresholds of the stored tier count, and the
// count itself ("KEY_VictoryPalier": +1 per won match outside the tutorial, -countvictoryLose per
// lost match, never below 0).
//
// It also holds the computer's way of choosing a move (ChooseTiles below), shared by the computer
// side and by the headless bot that plays the human side like a tier, so both decide alike.
#include "match/IA.h"
#include "match/PalierOpponent.h"
#include "match/PlayerStats.h"
#include "match/typeIA.h"
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace ps {

class BoardManager;
class Player;
class Tile;

// The computer tiers' content values (opponent.json), declared once: the content reader fills
// them and the scene builder sets them whole.
struct IAManagerSettings {
    std::vector<IA> listIA;
    PlayerStats baseIA;                     // tuning of a tier missing from listIA
    std::vector<PalierOpponent> listPalier; // by rising countVictory
    std::int32_t countvictoryLose = 3;
};

class IAManager : public Component, public IAManagerSettings {
  public:
    using IA = ps::IA;
    using PalierOpponent = ps::PalierOpponent;

    static constexpr std::string_view KEY_VictoryPalier = "KEY_VictoryPalier";

    static inline thread_local IAManager* instance = nullptr;

  private:
    std::map<typeIA, IA> dicoIA; // built from listIA when created

  public:
    std::int32_t countVictory = 0;

    // Publishes the instance and builds dicoIA (so the content must be set before the object
    // is switched on).
    void Awake() override;
    void OnDestroy() override;

    PlayerStats GetIA(typeIA _type) const;
    // The tier of this match, from the stored count and listPalier.
    typeIA SetIAPalier();
    void IncrementVictory();
    void DecrementVictory();

    // One move of a computer-like side: fills `choosenTiles` with the two tiles to turn, in
    // order, and returns true; false (and an empty list) when the board had no list to give, so
    // nothing is to be turned and the turn runs out on its timer. `firstMouve` and
    // `currentPourcent` are the side's own state and are updated as the rules say; every draw
    // uses the game's seedable randomness.
    static bool ChooseTiles(const PlayerStats& stats, bool& firstMouve, std::int32_t currentCombo,
                            float& currentPourcent, BoardManager& board, std::vector<Tile*>& choosenTiles);
    // Seconds of thinking before a tile: uniform in [range.x, range.y].
    static float ThinkingTime(Vec2 range);
    // The side's turn is over (timer or miss): its planned tile turns ("TurnTiles" delayed calls)
    // are withdrawn, so none can act in the other side's turn. Safe on any side, any time.
    static void CancelPlannedTurns(Player& side);
};

} // namespace ps
