#pragma once
// The board: deals each round's kinds in pairs, lays the tiles out in a grid centred on posSpawn,
// slides them in, optionally shows their faces before hiding them, and hands the first turn to the
// match controller. During play it turns the tiles a side asks for (two per move), checks them
// after a pause, activates a found pair or turns a miss back, remembers the tiles turned back
// (the computer's memory), starts the next round when fewer than two tiles remain and reveals the
// tiles still hidden when the match ends. The tile-picking queries serve the computer side and
// the tutorial.
//
// A blow still on its way that was predicted fatal stops the turn sequence (the pair's check sets
// cantReturn). When that blow lands without finishing its target (a shield charge took it, a unit
// died on its way), play resumes exactly as after any found pair: the sides report what lands on
// them through BlowLanded, and the board resumes once the target is alive and nothing of the
// thrower is still walking. A guard call ("ResumeAfterPredictedBlow") resumes play should no
// landing ever be reported, so the match can never stall.
//
// Its tile lists live across frames, so they hold handles: a tile destroyed while still listed
// (its board torn down by something else) reads as gone and every walk over a list skips it.
// Read a list as its live tiles with Alive(list).
#include "match/Tile.h"
#include "match/typeTiles.h"
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <vector>

namespace ps {

class GameManager;
class TilesManager;
class Decor_Board;
class Player;
class SceneObject;

// The board's content values (board.json), declared once: the content reader fills them and the
// scene builder sets them whole; a test that builds the board starts from these.
struct BoardManagerSettings {
    bool PreviewStart = true;
    std::vector<Vec2> sizeBoardTutorial;
    std::vector<Vec2> sizeBoard; // x = columns, y = rows, one entry per round
    Vec2 spaceTiles{0, 0};
    float timeDiscoverStart = 2;
    float timeCheckScore = 2;
    float delayWrongTiles = 0;
    float timerNextManche = 0;
    // Seconds after which play resumes anyway when a blow predicted fatal never reports landing.
    float maxWaitPredictedBlow = 8;
};

class BoardManager : public Component, public BoardManagerSettings {
  public:
    static inline thread_local BoardManager* instance = nullptr;

  private:
    GameManager* gm = nullptr;
    TilesManager* tileM = nullptr;

  public:
    Ref<SceneObject> parentTiles; // content
    Ref<SceneObject> posSpawn;    // content: centre of the board
    Vec2 currentSizeBoard{0, 0};
    std::vector<Ref<Tile>> listTiles;          // every tile of the round, creation order
    std::vector<Ref<Tile>> listTilesAvailable; // the tiles in play
    std::vector<Ref<Tile>> listTilesTurns;     // known tiles, in the order they became known
    std::vector<typeTiles> listIndexSprites;
    Prefab dmg;             // content: the floating life-change number (carries a DMG_Effect)
    Ref<Decor_Board> decor; // content
    bool cantReturn = false;

  private:
    std::int32_t indexBring = 0;
    std::int32_t hideIndex = 0;
    std::int32_t returnIndex = 0;
    std::vector<Ref<Tile>> turnTiles;
    std::int32_t countReturn = 0;

  public:
    std::int32_t currentManche = 1;
    std::vector<Ref<Tile>> TileTuto; // the tutorial's marked pair: only these may turn

    BoardManager();
    void Awake() override;
    void Update() override;

    void InitBoard();
    // A uniformly chosen kind still to deal, taken out of listIndexSprites.
    typeTiles GetIndexSprite();
    void BringTileOnBoard();
    void DisplayManche();
    void StartBoardGame();
    void HideOnePerOne();
    void Return(Tile* tile, bool player);
    void CheckScore();
    void ReturnNotSameTiles();
    void HidePossibleOneTile();
    bool CheckEnd() const;
    void NextManche();
    void ChangeColorTiles(bool player);
    void RemoveTile(Tile* tile);
    void EndBoard();
    void ReturnOnePerOne();
    void HideAllTiles();
    void DisplayPair();
    bool canReturnTutoTile(Tile* tile) const;

    // Tile-picking queries (they only read the lists). The tiles they give are alive now.
    std::vector<Tile*> GetTiles(std::int32_t count, bool pair); // empty when none can be given
    std::vector<Tile*> HasPairKnow() const;
    Tile* GetRandomTile() const;
    Tile* GetRandomTile(Tile* testTile) const;
    Tile* HasPairOfTile(Tile* tileTest) const;
    Tile* GetRandomTileDifferent(Tile* tileTest) const;

    // Resuming after a blow predicted fatal. A side calls BlowLanded when a blow reaches it
    // (life taken or a shield charge used up, a poison set), and UnitGone when one of its own
    // units has died (struck or destroyed on its way).
    void BlowLanded(Player* target);
    void UnitGone(Player* thrower);
    void ResumeAfterPredictedBlow();
    bool WaitingPredictedBlow() const { return waitingBlow; }

    // From the moment a round's board is built until its first turn is given (its tiles slide
    // in, its banner shows, its faces show and hide): no tile may be turned yet. Without the
    // preview the tiles lie face down all along, and a touch would turn one before the turn
    // (and its timer, and the tutorial's marked pair) has begun.
    bool DealingRound() const { return dealingRound; }

    // Read-only views (tests, the whole-match checks).
    std::vector<Tile*> TurnedThisMove() const { return Alive(turnTiles); }
    std::int32_t CountReturn() const { return countReturn; }

  private:
    // What follows a found pair once its blow is settled: while the round has tiles left and both
    // sides live, the same side plays again (the tutorial moving on a lesson); a cleared board
    // brings the next round; a dead side has ended the match, so nothing.
    void ContinueAfterPair();
    void GiveFirstTurn();
    bool MatchOver() const;
    void ClearAwaitedBlow();

    // The wait outlasts frames, and either side may be gone before it ends.
    bool waitingBlow = false;
    Ref<Player> awaitedTarget;
    Ref<Player> awaitedThrower;
    std::vector<Ref<Tile>> revealOrder; // the end-of-match reveal's tiles, fixed when it begins
    bool dealingRound = false;
};

} // namespace ps
