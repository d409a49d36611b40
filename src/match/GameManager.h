#pragma once
// The match controller: one per scene load. At scene start it reads the stored counters, decides
// whether this is the first-run tutorial, draws the side that starts and sets up both sides and
// the title screen. The versus intro starts the session and the first round; during play it passes
// the turn between the sides; when a side's life reaches zero it ends the match, updates the
// stored counters, the ranked points and the gold and opens the result screen. The next match is a
// scene reload (Retry).
#include "match/GameState.h"
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Notification.h"
#include "platform/physics/LayerMask.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace ps {

class UIController;
class BoardManager;
class TilesManager;
class Player;

// The match controller's content values (match.json), declared once: the content reader fills
// them and the scene builder sets them whole; a test that builds the controller starts from these.
struct GameManagerSettings {
    bool UA = false;
    std::int32_t movePerPlayer = 1;
    float TimeTurnTutorial = 5;
    float timeTurn = 5;
    std::int32_t lifePlayersTuto = 0;
    std::int32_t lifePlayers = 0;
    Vec2 rangeGoldWin{0, 0};
    float delayEndScreen = 1.5f;
    std::int32_t countStartplayerBegin = 2;
    std::int32_t lvlInter = 0;
    std::int32_t lvlRating = 0;
};

class GameManager : public Component, public GameManagerSettings {
  public:
    static constexpr std::string_view KEY_IsTutorial = "KEY_IsTutorial";
    static constexpr std::string_view AlreadyAskRating = "AlreadyAskRating";
    static constexpr std::string_view Key_PlayerStart = "Key_PlayerStart";
    static constexpr std::string_view KEY_VICTORY = "KEY_VICTORY";
    static constexpr std::string_view KEY_LOOSE = "KEY_LOOSE";

    static inline thread_local GameManager* Instance = nullptr;

    // What the match tells the gold and the ads, which sit above it: the tutorial starts (the gold
    // display hides), the match is won (it shows again), the gold won (pending until the success
    // screen collects it), and an interstitial is due (the ad controller paces what it shows).
    static inline thread_local Notification<> OnTutorialStartedEvent;
    static inline thread_local Notification<> OnLevelSucceededEvent;
    static inline thread_local Notification<std::int32_t> OnGoldWonEvent;
    static inline thread_local Notification<> OnInterstitialDueEvent;

  private:
    UIController* uiC = nullptr;
    BoardManager* boardM = nullptr;
    TilesManager* tilesM = nullptr;

  public:
    GameState CurrentGameState = GameState::INITIAL_STATE;
    LayerMask layerTile;         // content
    Player* player = nullptr;    // content: the human side
    Player* opponents = nullptr; // content: the computer side

  private:
    std::vector<Player*> orderPlayer;

  public:
    float currentTimer = 0;
    bool isTutorial = false;
    std::int32_t indexTutorial = 0;

  private:
    std::int32_t pointRanked = 0;
    bool alreadyEnd = false;
    std::int32_t indexCurrentPlayer = 0;

  public:
    Player* currentPlayer = nullptr;

  private:
    std::int32_t currentCountMove = 0;

  public:
    std::int32_t countVictory = 0;
    std::int32_t countLoose = 0;

    GameManager();
    void Awake() override;
    void Start() override; // InitGame
    void OnDestroy() override;

    void InitGame();
    void InitStats();
    void StartSession(std::int32_t isFirstBoot);
    void StartManche();
    void SetFirstTurn();
    void NextMove();
    void EndGame(bool victory);
    void GameOver();
    void LevelSuccess();
    virtual void Retry();
    void NextTutorial();
    void SetTimer();

    bool IsYouTurn() const;
    bool NoOneDead() const;
    std::vector<Player*> GetAllPlayers() const;
    std::vector<Player*> GetOpponent(Player* noOpponent) const;
    Player* GetOpponent() const;
    bool IsWinning(Player* playerCheck) const;
    std::int32_t TotalGame() const;
    bool InGame() const { return CurrentGameState == GameState::IN_GAME; }

    void IncrementVictory();
    void IncrementLoose();

    // Read-only views (tests, result screens' checks).
    std::int32_t PointRanked() const { return pointRanked; }
    bool AlreadyEnd() const { return alreadyEnd; }
    std::int32_t IndexCurrentPlayer() const { return indexCurrentPlayer; }
    std::int32_t CurrentCountMove() const { return currentCountMove; }

  private:
    void SetGameState(GameState state);
    // The computer side's tier as the analytics events name it ("Meduim").
    std::string OpponentTierName() const;
};

} // namespace ps
