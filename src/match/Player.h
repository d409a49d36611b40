#pragma once
// One side of the match: a tower with its life, shield charges, a running poison, units on their
// way, ranked points, a name and a combo count. Its operations are the only way anything changes
// a side's life. The computer side also chooses and turns its tiles here (ChooseTiles/TurnTiles).
#include "match/PlayerStats.h"
#include "match/TypePlayer.h"
#include "match/typeIA.h"
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ps {

class GameManager;
class BoardManager;
class UIController;
class SideBadge;
class Tile;
class LifeDisplay;
class EffectDisplay;
class Shield;
class Unit;
class Rigidbody;
class SceneObject;

// A side's content values (match.json), declared once: the content reader fills them and the
// tower template sets them whole.
struct PlayerSettings {
    TypePlayer typePlayer = TypePlayer::Player;
    Color color_Player = Color::White();
    Vec2 timeThinkingFirstMove{0, 0};
    Vec2 timeThinkingSecondMove{0, 0};
};

class Player : public Component, public PlayerSettings {
  public:
    static constexpr std::string_view KEY_PlayerName = "KEY_PlayerName";
    static constexpr std::string_view KEY_PlayerPointRanked = "KEY_PlayerPointRanked";

  private:
    GameManager* gm = nullptr;
    BoardManager* boardM = nullptr;
    UIController* uiC = nullptr;

  public:
    std::string namePlayer;

  private:
    std::int32_t currentCombo = 1;

  public:
    Ref<SceneObject> modelTower;                   // content
    Ref<SceneObject> modelTowerFracture;           // content
    std::vector<Ref<Rigidbody>> rigdFractureTower; // content
    Ref<SceneObject> posThrowSpell;                // content
    Prefab explosionFinal;                         // content

  private:
    Ref<SideBadge> infoUI;
    bool firstMouve = true;

  public:
    typeIA IA_type = typeIA::Beginner;

  private:
    PlayerStats stats;

  public:
    float currentPourcent = 100;

  private:
    // Handles: a planned tile may be gone before its turn comes (a new board dealt meanwhile).
    std::vector<Ref<Tile>> choosenTiles;
    std::int32_t tileToTurn = 0;

  public:
    Ref<LifeDisplay> lifeUI; // content
    float maxLife = 0;
    float currentLife = 0;
    float predictionLife = 0;
    std::int32_t countShield = 0;

  private:
    Ref<Shield> currentShield;

  public:
    std::vector<Ref<Unit>> listUnit;

  private:
    bool spawnRight = true;
    std::int32_t currentTurnPoison = 0;
    std::int32_t dmgPoison = 0;
    Ref<SceneObject> effectPoison;

  public:
    Ref<EffectDisplay> effectPreview; // content
    std::int32_t currentScore = 0;

    Player();

    void InitPlayer();
    void RegisterUI(SideBadge* UI);
    void SetTurnToPlay(bool Combo);
    // The turn has passed (or the match is over): a computer side's planned tile turns are
    // withdrawn, so none can act in the other side's turn.
    void EndTurn();
    void InitLife();
    void EditLife(std::int32_t amountToAdd, bool passThroughProtection);
    bool GonnaDie(std::int32_t dmg);
    void AddShield(const Prefab& shieldTemplate);
    void RemoveShield();
    // targets: the sides the unit may walk to; one is drawn uniformly.
    void SpawnUnit(const Prefab& unitTemplate, const std::vector<Player*>& targets, std::int32_t dmgUnit);
    void RemoveUnit(Unit* unit);
    void KillAllUnits();
    void PoisonPlayer(std::int32_t dmg, std::int32_t countTurn, const Prefab& poisonTemplate);
    void ManagePoison();
    void PlayEffect(const Prefab& particleTemplate);
    void Loose();
    void InitScore();
    void SetScore(std::int32_t valueToEdit);
    std::string GetPseudo() const;
    void EditName(const std::string& newName);

    // The computer side's moves.
    void ChooseTiles();
    void TurnTiles();

    bool IsHuman() const { return typePlayer == TypePlayer::Player; }
    bool IsComputer() const { return typePlayer == TypePlayer::Opponent_IA; }

    // Read-only views (tests, the developer options, the whole-match checks).
    std::int32_t CurrentCombo() const { return currentCombo; }
    std::int32_t CurrentTurnPoison() const { return currentTurnPoison; }
    std::int32_t DmgPoison() const { return dmgPoison; }
    Shield* CurrentShield() const { return currentShield.Get(); }
    SceneObject* EffectPoison() const { return effectPoison.Get(); }
    const PlayerStats& Stats() const { return stats; }
    const std::vector<Ref<Tile>>& ChoosenTiles() const { return choosenTiles; }
    bool FirstMouve() const { return firstMouve; }

  private:
    bool IsTutorial() const;
    void TraceShield() const;
    void TracePoison() const;
};

} // namespace ps
