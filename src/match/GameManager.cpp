/*
 * Runs one match from scene load to result screen. InitGame settles tutorial or normal mode, picks
 * the starting side and prepares both sides; StartSession enters play, and NextMove passes the
 * turn until EndGame sets alreadyEnd and schedules GameOver or LevelSuccess after a delay. Those
 * two settle ranked points, events and screens. orderPlayer, indexCurrentPlayer and currentPlayer
 * together say whose turn it is, so they must change together.
 */
#include "match/GameManager.h"

#include "common/GameSounds.h"
#include "common/UIController.h"
#include "common/UserConfig.h"
#include "common/VibrationManager.h"
#include "match/BoardManager.h"
#include "match/IAManager.h"
#include "match/LevelManager.h"
#include "match/Player.h"
#include "match/TilesManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Saturating.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/store/PlayerPrefs.h"
#include "services/AndroidReviewManager.h"
#include "services/SDKEventManager.h"

#include <limits>

namespace ps {

GameManager::GameManager() {
    // EndGame schedules these two by name, so the strings it passes to Invoke must match the
    // methods registered here.
    PS_INVOCABLE(GameOver);
    PS_INVOCABLE(LevelSuccess);
}

void GameManager::Awake() {
    // Every scene starts with vibration off (InitGame says so again); settled here, before any
    // other part of the scene starts, nothing buzzes on the first frame (the shop selecting the
    // equipped items, for one).
    UserConfig::SetVibration(false);
    SetGameState(GameState::INITIAL_STATE);
    Time::SetTimeScale(1);
    Time::SetTargetFrameRate(60);
    Instance = this;
}

void GameManager::Start() {
    InitGame();
}

// If another controller has already published itself in Awake, its pointer is left in place.
void GameManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// The old state is read before the assignment, so the trace shows a transition and not the new
// state twice.
void GameManager::SetGameState(GameState state) {
    const GameState from = CurrentGameState;
    CurrentGameState = state;
    if (Trace::Enabled()) Trace::Record("game_state", {{"from", EnumName(from)}, {"to", EnumName(state)}});
}

void GameManager::InitGame() {
    UserConfig::SetVibration(false);
    // The counters must be loaded before the rating and ad tests below, which compare them with
    // lvlRating and lvlInter.
    InitStats();
    if (UA) {
        isTutorial = false;
    } else {
        // A missing key reads as 0 and means tutorial; EndGame stores 1 after the first tutorial
        // match, won or lost.
        isTutorial = PlayerPrefs::GetInt(KEY_IsTutorial, 0) == 0;
        // At exactly lvlRating victories the ad branch is skipped, even if the rating was
        // requested earlier. With lvlRating 3 and lvlInter 5, 3 wins and 4 losses make 7 games,
        // yet this load raises no ad; a fourth win lets ads through again.
        if (countVictory == lvlRating) {
            if (PlayerPrefs::GetInt(AlreadyAskRating, 0) == 0) {
                // Without a review manager the rating is simply not requested.
                if (AndroidReviewManager* review = AndroidReviewManager::instance())
                    StartRoutine(review->RequestStoreReview());
                PlayerPrefs::SetInt(AlreadyAskRating, 1);
            }
        } else if (TotalGame() >= lvlInter) {
            // Without an ad controller no ad is shown; the controller paces what it shows.
            OnInterstitialDueEvent.Raise();
        }
    }
    // Needs isTutorial settled above, since it chooses between TimeTurnTutorial and timeTurn.
    SetTimer();

    uiC = UIController::Instance;
    boardM = BoardManager::instance;
    tilesM = TilesManager::instance;

    if (tilesM) {
        if (isTutorial)
            tilesM->AddAvoidTyle(typeTiles::Heal);
        else
            tilesM->RemoveTiles();
    }
    if (uiC) uiC->ShowPanelInstantly(UIPanelName::TITLE_SCREEN);

    orderPlayer.clear();
    if (player) orderPlayer.push_back(player);
    if (opponents) orderPlayer.push_back(opponents);

    // The human side starts by default when present. The draw applies only once Key_PlayerStart,
    // raised by LevelSuccess for each win outside the tutorial, has reached countStartplayerBegin.
    indexCurrentPlayer = 0;
    if (PlayerPrefs::GetInt(Key_PlayerStart, 0) >= countStartplayerBegin) {
        // {0, 1, 2}: the 2 goes to the human side, who thus starts two matches in three.
        const int draw = Random::Range(0, 3);
        // The size test also keeps the index valid when only one side exists: draws 1 and 2 both
        // become 0.
        indexCurrentPlayer = draw >= static_cast<int>(orderPlayer.size()) ? 0 : draw;
    }
    currentPlayer = orderPlayer.empty() ? nullptr : orderPlayer[indexCurrentPlayer];

    // The human side first: the computer side's score is derived from it.
    for (Player* p : orderPlayer)
        p->InitPlayer();

    if (uiC) uiC->InitMenu(player, opponents);

    if (isTutorial) {
        OnTutorialStartedEvent.Raise();
        if (uiC) uiC->StartTutorial();
    }
}

void GameManager::InitStats() {
    countVictory = PlayerPrefs::GetIntInRange(KEY_VICTORY, 0, 0, std::numeric_limits<int>::max());
    countLoose = PlayerPrefs::GetIntInRange(KEY_LOOSE, 0, 0, std::numeric_limits<int>::max());
}

// A second call during play is ignored, so the level start is not reported twice and no extra
// round begins.
void GameManager::StartSession(std::int32_t isFirstBoot) {
    (void)isFirstBoot;
    if (CurrentGameState == GameState::IN_GAME) return;
    VibrationManager::VibrateMedium();
    SetGameState(GameState::IN_GAME);
    SDKEventManager::LevelStarted();
    if (uiC) {
        uiC->ShowPanel(UIPanelName::GAMEPLAY, true);
        uiC->InitPlayersUI(nullptr, opponents);
    }
    StartManche();
}

void GameManager::StartManche() {
    if (uiC) uiC->InitGamePlay();
    // boardM is null if no board had published itself when InitGame ran, so the current instance
    // is tried as well.
    if (BoardManager* b = boardM ? boardM : BoardManager::instance) b->InitBoard();
}

// Gives the turn to the side already in currentPlayer without moving the index, so the starter
// chosen in InitGame opens the match.
void GameManager::SetFirstTurn() {
    // A round whose board came up after the match had ended gives no turn.
    if (alreadyEnd) return;
    if (uiC) uiC->DisplayTimer(true);
    if (currentPlayer) currentPlayer->SetTurnToPlay(false);
    if (isTutorial)
        if (BoardManager* b = boardM ? boardM : BoardManager::instance) b->DisplayPair();
}

// Counts one finished move and passes the turn once movePerPlayer is reached. With movePerPlayer
// 2, the first call makes the count 1 and the same side goes on; the second makes it 2, resets it
// to 0 and changes side. With 1, each call changes side.
void GameManager::NextMove() {
    if (alreadyEnd || orderPlayer.empty()) return;
    ++currentCountMove;
    if (currentCountMove < movePerPlayer) {
        // Another move of the same turn: the timer runs again and a computer side chooses again
        // (nothing else would give it the move). It is no combo: no pair was found.
        if (uiC) uiC->StartTimer(currentTimer);
        if (currentPlayer && currentPlayer->IsComputer() && currentPlayer->currentLife > 0)
            currentPlayer->ChooseTiles();
        return;
    }
    currentCountMove = 0;
    indexCurrentPlayer = (indexCurrentPlayer + 1) % static_cast<std::int32_t>(orderPlayer.size());
    // The outgoing side must end its turn before the pointer moves on; afterwards this call would
    // end the turn of the side about to play.
    if (currentPlayer) currentPlayer->EndTurn();
    currentPlayer = orderPlayer[indexCurrentPlayer];
    currentPlayer->SetTurnToPlay(false);
}

// Only the first call has an effect, so a match is counted once. The stored win or loss count
// rises at once, while points, gold and the result screen wait delayEndScreen seconds.
void GameManager::EndGame(bool victory) {
    if (alreadyEnd) return;
    alreadyEnd = true;
    if (uiC) uiC->StopTimer();
    SetGameState(GameState::WAITING_FINAL_SCREEN);
    // No side plays on: planned computer turns are withdrawn.
    for (Player* p : orderPlayer)
        p->EndTurn();
    if (victory) {
        IncrementVictory();
        Invoke("LevelSuccess", delayEndScreen);
    } else {
        IncrementLoose();
        Invoke("GameOver", delayEndScreen);
    }
    // Only the stored flag changes; isTutorial stays true, so the delayed LevelSuccess still
    // treats this match as the tutorial.
    if (isTutorial) PlayerPrefs::SetInt(KEY_IsTutorial, 1);
}

std::string GameManager::OpponentTierName() const {
    return opponents ? std::string(EnumName(opponents->IA_type)) : std::string();
}

void GameManager::GameOver() {
    SetGameState(GameState::GAME_OVER);
    VibrationManager::VibrateFailure();
    GameSounds::Play(GameSounds::Defeat);
    SDKEventManager::LevelFailed(OpponentTierName());
    pointRanked = static_cast<std::int32_t>(Random::Range(25.0f, 100.0f));
    // The loss is capped at the current score, so the score cannot go below zero: with a score of
    // 40 and a draw of 70, pointRanked becomes 40.
    if (player && player->currentScore - pointRanked < 0) pointRanked = player->currentScore;
    // The panel is prepared before SetScore, while player still holds the score from before the
    // loss.
    if (uiC) uiC->InitGameOver(player, pointRanked);
    if (player) player->SetScore(-pointRanked);
    if (uiC) uiC->ShowPanel(UIPanelName::GAME_OVER, true);
    if (IAManager* ia = IAManager::instance) ia->DecrementVictory();
    if (Trace::Enabled())
        Trace::Record("match_end", {{"winner", opponents ? opponents->namePlayer : std::string()},
                                    {"human_won", false},
                                    {"ranked_points", -pointRanked},
                                    {"gold", 0}});
}

void GameManager::LevelSuccess() {
    // A tutorial win counts neither towards the starting draw nor towards a stronger computer
    // tier.
    if (!isTutorial) {
        PlayerPrefs::SetInt(
            Key_PlayerStart,
            Saturating::Add(
                PlayerPrefs::GetIntInRange(Key_PlayerStart, 0, 0, std::numeric_limits<int>::max()), 1));
        if (IAManager* ia = IAManager::instance) ia->IncrementVictory();
    }
    OnLevelSucceededEvent.Raise();
    SetGameState(GameState::LEVEL_SUCCESS);
    SDKEventManager::LevelSucceed(OpponentTierName());
    if (LevelManager* lm = LevelManager::Instance) lm->LevelUp();
    VibrationManager::VibrateSuccess();
    GameSounds::Play(GameSounds::Victory);
    if (uiC) uiC->ShowPanel(UIPanelName::LEVEL_SUCCESS, true);
    // Drawn even without a gold manager, so a seed gives the same match either way.
    const std::int32_t gold = static_cast<std::int32_t>(Random::Range(rangeGoldWin.x, rangeGoldWin.y));
    OnGoldWonEvent.Raise(gold);
    // Drawn after the gold; swapping the two draws would change both results for a given seed. The
    // cast drops the fraction, so 87.9 gives 87 points.
    pointRanked = static_cast<std::int32_t>(Random::Range(50.0f, 150.0f));
    if (uiC) uiC->InitSuccessPanel(player, pointRanked);
    if (player) player->SetScore(pointRanked);
    // Must follow SetScore, so that the event carries the score with this win included.
    if (player) SDKEventManager::EventRank(player->currentScore);
    if (Trace::Enabled())
        Trace::Record("match_end", {{"winner", player ? player->namePlayer : std::string()},
                                    {"human_won", true},
                                    {"ranked_points", pointRanked},
                                    {"gold", gold}});
}

void GameManager::Retry() {
    Time::SetTimeScale(1);
    GetScene().RequestReload();
}

void GameManager::NextTutorial() {
    ++indexTutorial;
}

void GameManager::SetTimer() {
    currentTimer = isTutorial ? TimeTurnTutorial : timeTurn;
}

// The first test keeps a missing current side from matching a missing human side, as two null
// pointers are equal.
bool GameManager::IsYouTurn() const {
    return currentPlayer && currentPlayer == player;
}

bool GameManager::NoOneDead() const {
    for (const Player* p : orderPlayer)
        if (p->currentLife <= 0) return false;
    return true;
}

std::vector<Player*> GameManager::GetAllPlayers() const {
    return orderPlayer;
}

// Passing null returns both sides, because orderPlayer holds no null entries.
std::vector<Player*> GameManager::GetOpponent(Player* noOpponent) const {
    std::vector<Player*> out;
    for (Player* p : orderPlayer)
        if (p != noOpponent) out.push_back(p);
    return out;
}

// The opponent is relative to the side whose turn it is: during the computer's turn this returns
// the human side. Null when there is no other side.
Player* GameManager::GetOpponent() const {
    for (Player* p : orderPlayer)
        if (p != currentPlayer) return p;
    return nullptr;
}

// A tie counts as winning, since only a strictly higher life on another side gives false: at 10
// against 10, both sides get true.
bool GameManager::IsWinning(Player* playerCheck) const {
    if (!playerCheck) return false;
    const float own = static_cast<float>(static_cast<std::int32_t>(playerCheck->currentLife));
    for (const Player* p : orderPlayer)
        if (p != playerCheck && p->currentLife > own) return false;
    return true;
}

// Saturating, so two very large counts stop at the integer limit instead of overflowing and
// failing the lvlInter test.
std::int32_t GameManager::TotalGame() const {
    return Saturating::Add(countVictory, countLoose);
}

void GameManager::IncrementVictory() {
    countVictory = Saturating::Add(countVictory, 1);
    PlayerPrefs::SetInt(KEY_VICTORY, countVictory);
}

void GameManager::IncrementLoose() {
    countLoose = Saturating::Add(countLoose, 1);
    PlayerPrefs::SetInt(KEY_LOOSE, countLoose);
}

} // namespace ps
