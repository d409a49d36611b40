/*
 * Runs a round as a chain of delayed calls: InitBoard deals and spawns the tiles, BringTileOnBoard
 * slides them in one by one, and GiveFirstTurn opens play, after the preview if there is one.
 * Return collects two tiles in turnTiles, and CheckScore judges them after a pause. A miss goes on
 * to ReturnNotSameTiles; a pair goes to ContinueAfterPair, at once or after waiting for a blow on
 * its way. countReturn and turnTiles describe the current move and are reset together.
 */
#include "match/BoardManager.h"

#include "common/GameSounds.h"
#include "common/UIController.h"
#include "common/VibrationManager.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "match/TilesManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace ps {

namespace {

// A handle matches a tile only while that tile lives: a gone entry never matches a new tile
// that took its address.
bool Contains(const std::vector<Ref<Tile>>& list, const Tile* tile) {
    // A null tile is in no list, whatever gone entries the list still holds.
    return tile && std::find(list.begin(), list.end(), tile) != list.end();
}

// For lists used within one call, such as the result in GetTiles, which need no handles.
bool Contains(const std::vector<Tile*>& list, const Tile* tile) {
    return std::find(list.begin(), list.end(), tile) != list.end();
}

// Removes one entry at most; a null or unlisted tile leaves the list as it was.
void EraseFirst(std::vector<Ref<Tile>>& list, const Tile* tile) {
    if (!tile) return;
    if (auto it = std::find(list.begin(), list.end(), tile); it != list.end()) list.erase(it);
}

// Gone tiles keep their entry in a list, so its size() would count too many.
std::size_t CountAlive(const std::vector<Ref<Tile>>& list) {
    return static_cast<std::size_t>(
        std::count_if(list.begin(), list.end(), [](const Ref<Tile>& t) { return bool(t); }));
}

// Relies on Range leaving out its upper bound: three tiles give index 0, 1 or 2.
Tile* PickOne(const std::vector<Tile*>& tiles) {
    if (tiles.empty()) return nullptr;
    return tiles[Random::Range(0, static_cast<int>(tiles.size()))];
}

const char* SideName(bool player) {
    return player ? "player" : "opponent";
}

} // namespace

// Invoke starts these methods by name, so a new delayed step needs its line here too.
BoardManager::BoardManager() {
    PS_INVOCABLE(BringTileOnBoard);
    PS_INVOCABLE(DisplayManche);
    PS_INVOCABLE(HideOnePerOne);
    PS_INVOCABLE(ReturnOnePerOne);
    PS_INVOCABLE(CheckScore);
    PS_INVOCABLE(ReturnNotSameTiles);
    PS_INVOCABLE(NextManche);
    PS_INVOCABLE(ResumeAfterPredictedBlow);
}

// Set in Awake because Controller::Start already reads instance.
void BoardManager::Awake() {
    instance = this;
    currentManche = 1;
}

void BoardManager::Update() {
    // Developer shortcuts.
    if (Input::GetKeyDown(KeyCode::A)) InitBoard();
    if (Input::GetKeyDown(KeyCode::Z)) ReturnOnePerOne();
}

// Replaces the whole board for currentManche. Both error exits come before any tile or list is
// touched, so the old board then stays.
void BoardManager::InitBoard() {
    gm = GameManager::Instance;
    tileM = TilesManager::instance;
    if (!tileM) {
        Log::Error("InitBoard: no tile catalogue");
        return;
    }
    // The table itself is replaced, so later rounds on this component read the tutorial sizes as
    // well.
    if (gm && gm->isTutorial) sizeBoard = sizeBoardTutorial;
    if (sizeBoard.empty()) {
        Log::Error("InitBoard: no board size for round {}", currentManche);
        return;
    }
    // Rounds past the table's end reuse its last size.
    const std::size_t entry =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(currentManche - 1, 0)), sizeBoard.size() - 1);
    // With three sizes, round 1 reads entry 0 and round 5 is held at entry 2.
    currentSizeBoard = sizeBoard[entry];
    const int W = static_cast<int>(currentSizeBoard.x);
    const int H = static_cast<int>(currentSizeBoard.y);
    if (Trace::Enabled())
        Trace::Record("round_start", {{"number", currentManche}, {"columns", W}, {"rows", H}});
    GameSounds::Play(GameSounds::RoundStart);

    listIndexSprites.clear();
    const int n = static_cast<int>(currentSizeBoard.x * currentSizeBoard.y);
    // Pair p takes the catalogue's kind p, twice. A board of 12 tiles therefore uses kinds 0 to 5.
    for (int p = 0; p < n / 2; ++p) {
        const typeTiles kind = tileM->GetTileType(p);
        listIndexSprites.push_back(kind);
        listIndexSprites.push_back(kind);
    }
    // An odd board has one cell without a partner: 3 x 3 gives four pairs and this single tile.
    if (n % 2 != 0) listIndexSprites.push_back(typeTiles::NoEffect);

    // Works from the scene rather than from the lists, so children that have already left the
    // lists go too.
    if (SceneObject* parent = parentTiles.Get())
        for (Transform* child : parent->GetTransform().Children())
            Destroy(&child->Object());

    Vec2 sizeTile{1, 1};
    if (const Tile* tpl = tileM->TileBasicTemplate()) sizeTile = tpl->sizeTile;
    // The step from one tile to the next is the tile's size plus the gap.
    const float px = sizeTile.x + spaceTiles.x;
    const float pz = sizeTile.y + spaceTiles.y;
    const Vec3 O = posSpawn ? posSpawn->GetTransform().Position() : Vec3{0, 0, 0};
    // The middle column and row (the left and lower of the two middle ones of an even count)
    // lie on the centre.
    const int halfW = W / 2;
    const int halfH = H / 2;
    // With a step of 1 around 0, 3 columns start at -1, while 4 columns start at -2 + 0.5 = -1.5
    // and run to 1.5, half on each side.
    float x0 = O.x - px * static_cast<float>(halfW);
    if (W % 2 == 0) x0 += px / 2;
    float z0 = O.z - pz * static_cast<float>(halfH);
    if (H % 2 == 0) z0 += pz / 2;

    listTiles.clear();
    listTilesAvailable.clear();
    listTilesTurns.clear();
    turnTiles.clear();
    countReturn = 0;
    // Controller ignores presses until GiveFirstTurn clears this.
    dealingRound = true;
    // Marks of a previous board name tiles that are gone.
    TileTuto.clear();
    revealOrder.clear();

    // Fills column by column. This creation order is also the order in which tiles slide in, hide
    // after the preview and show at the end.
    for (int i = 0; i < W; ++i) {
        for (int j = 0; j < H; ++j) {
            if (listIndexSprites.empty()) break;
            const typeTiles kind = GetIndexSprite();
            const Vec3 position{x0 + px * static_cast<float>(i), O.y, z0 + pz * static_cast<float>(j)};
            Tile* tile = tileM->SpawnTile(kind, position, parentTiles.Get());
            // The kind drawn is already spent, so the cell simply stays empty.
            if (!tile) continue;
            listTiles.push_back(tile);
            listTilesAvailable.push_back(tile);
            tile->InitTile(Vec2{static_cast<float>(i), static_cast<float>(j)});
        }
    }
    indexBring = 0;
    BringTileOnBoard();
}

// Drawing without putting back is what shuffles the board: each entry is dealt at most once.
typeTiles BoardManager::GetIndexSprite() {
    if (listIndexSprites.empty()) return typeTiles::NoEffect;
    const int pick = Random::Range(0, static_cast<int>(listIndexSprites.size()));
    const typeTiles kind = listIndexSprites[pick];
    listIndexSprites.erase(listIndexSprites.begin() + pick);
    return kind;
}

void BoardManager::BringTileOnBoard() {
    // A tile gone meanwhile takes no turn in the slide.
    while (indexBring < static_cast<int>(listTiles.size()) && !listTiles[indexBring])
        ++indexBring;
    if (indexBring >= static_cast<int>(listTiles.size())) {
        Invoke("DisplayManche", 1.5f);
        return;
    }
    listTiles[indexBring]->MoveOnBoard();
    ++indexBring;
    Invoke("BringTileOnBoard", 0.1f);
}

void BoardManager::DisplayManche() {
    if (UIController* ui = UIController::Instance) ui->DisplayManche(true, currentManche, currentManche);
}

// Both openings, with and without preview, end here; it is the one place that clears dealingRound.
void BoardManager::GiveFirstTurn() {
    dealingRound = false;
    // gm is filled by InitBoard only, so a method that may run earlier falls back on the global
    // instance.
    if (GameManager* g = gm ? gm : GameManager::Instance) g->SetFirstTurn();
}

// With the preview, the first turn has to wait until HideOnePerOne has run through the tiles.
void BoardManager::StartBoardGame() {
    if (!PreviewStart) {
        GiveFirstTurn();
        return;
    }
    hideIndex = 0;
    Invoke("HideOnePerOne", timeDiscoverStart);
}

// Hides one tile per call. The turn is given by the call that finds none left, so an empty list
// gives it at once.
void BoardManager::HideOnePerOne() {
    while (hideIndex < static_cast<int>(listTilesAvailable.size()) && !listTilesAvailable[hideIndex])
        ++hideIndex;
    if (hideIndex >= static_cast<int>(listTilesAvailable.size())) {
        GiveFirstTurn();
        return;
    }
    listTilesAvailable[hideIndex]->Hide();
    ++hideIndex;
    Invoke("HideOnePerOne", 0.02f);
}

bool BoardManager::MatchOver() const {
    const GameManager* g = gm ? gm : GameManager::Instance;
    if (!g) return false;
    const GameState s = g->CurrentGameState;
    return s == GameState::WAITING_FINAL_SCREEN || s == GameState::GAME_OVER || s == GameState::LEVEL_SUCCESS;
}

// Turns a face-down tile while fewer than two are up; for any other tile it only shakes it.
// cantReturn and DealingRound are not tested here, so a caller must respect them itself, as
// Controller does.
void BoardManager::Return(Tile* tile, bool player) {
    if (!tile) return;
    // Once the match has ended nothing turns any more (a computer's late plan, a stray request).
    if (MatchOver()) return;
    // countReturn is 0 for the first tile and 1 for the second. At 2 a third is refused until the
    // move is settled.
    if (tile->state == Tile::StateTile::Hide && countReturn <= 1) {
        ++countReturn;
        tile->Return(Tile::StateTile::Visible, false, player);
        // A turned tile loses its mark, so next only its partner may turn. When both marks are
        // gone, canReturnTutoTile lets any tile through.
        if (!TileTuto.empty()) EraseFirst(TileTuto, tile);
        turnTiles.push_back(tile);
        if (Trace::Enabled())
            Trace::Record("tile_turned", {{"side", SideName(player)},
                                          {"column", static_cast<int>(tile->indexXY.x)},
                                          {"row", static_cast<int>(tile->indexXY.y)},
                                          {"kind", EnumName(tile->type)}});
        if (countReturn >= 2) {
            UIController* ui = UIController::Instance;
            GameManager* g = gm ? gm : GameManager::Instance;
            if (ui && g && g->isTutorial) ui->HideTutorial();
            // Stopped now rather than in CheckScore, so the pause that shows both faces does not
            // use up the side's time.
            if (ui) ui->StopTimer();
            Invoke("CheckScore", timeCheckScore);
        }
    } else {
        tile->Vibrate();
    }
}

void BoardManager::CheckScore() {
    GameManager* g = gm ? gm : GameManager::Instance;
    // InitBoard empties turnTiles, so a check still pending from the old board can end here. It
    // resets the move without passing the turn.
    if (turnTiles.size() < 2 || !g) {
        countReturn = 0;
        turnTiles.clear();
        return;
    }
    const std::vector<Tile*> move = Alive(turnTiles);
    if (move.size() < 2) {
        // A tile of the move was destroyed while up: there is nothing to compare, and the turn
        // passes as after a miss (the tile still there turns back).
        Log::Warning("CheckScore: a tile turned this move is gone; the move counts as a miss");
        ReturnNotSameTiles();
        return;
    }
    const bool isPair = move[0]->type == move[1]->type;
    Player* thrower = g->currentPlayer;
    if (Trace::Enabled())
        Trace::Record(isPair ? "pair_found" : "pair_missed",
                      {{"side", thrower && thrower->IsHuman() ? "player" : "opponent"},
                       {"kinds", {EnumName(move[0]->type), EnumName(move[1]->type)}}});
    if (!isPair) {
        GameSounds::Play(GameSounds::PairMissed);
        for (Tile* t : move)
            t->Vibrate();
        // countReturn stays at 2 during this delay, which keeps a third tile from turning.
        Invoke("ReturnNotSameTiles", delayWrongTiles);
        return;
    }

    VibrationManager::VibrateSuccess();
    GameSounds::Play(GameSounds::PairFound);
    // Both tiles are activated but only the first gets true; that same tile's damage is read
    // below.
    for (std::size_t i = 0; i < move.size(); ++i)
        move[i]->ActivateTile(thrower, i == 0);

    Tile* F = move[0];
    Player* S = g->GetOpponent();
    // The move is over before anything below can start another one.
    countReturn = 0;
    turnTiles.clear();
    // Direct damage is judged by the life left right after activation. With S finished, cantReturn
    // stays set and no turn follows.
    if (F->directDMG && S && S->currentLife <= 0) {
        cantReturn = true;
        return;
    }
    if (!F->directDMG && S && S->GonnaDie(F->DMGDeal())) {
        // The blow still on its way will finish S: the turn sequence waits for it to land.
        cantReturn = true;
        waitingBlow = true;
        // Either side can end the wait: BlowLanded is compared with the target, UnitGone with the
        // thrower.
        awaitedTarget = S;
        awaitedThrower = thrower;
        Invoke("ResumeAfterPredictedBlow", maxWaitPredictedBlow);
        if (Trace::Enabled())
            Trace::Record("predicted_fatal_blow", {{"target", S->namePlayer}, {"amount", F->DMGDeal()}});
        return;
    }
    ContinueAfterPair();
}

void BoardManager::ContinueAfterPair() {
    GameManager* g = gm ? gm : GameManager::Instance;
    if (!g) return;
    // CheckEnd counts the tiles in play, so it sees a cleared board only once the found pair has
    // left listTilesAvailable.
    if (!CheckEnd() && g->NoOneDead()) {
        if (g->isTutorial) {
            g->NextTutorial();
            // Read after NextTutorial, so this is the number of the lesson now beginning.
            if (g->indexTutorial == 1) {
                DisplayPair();
            } else if (g->indexTutorial == 2) {
                if (UIController* ui = UIController::Instance) ui->SetTutorial(2);
            }
        }
        if (g->currentPlayer) g->currentPlayer->SetTurnToPlay(true);
    } else if (g->NoOneDead()) {
        Invoke("NextManche", timerNextManche);
    }
    // Otherwise the dead side has already ended the match.
}

void BoardManager::ReturnNotSameTiles() {
    VibrationManager::VibrateFailure();
    const std::vector<Tile*> move = Alive(turnTiles);
    for (Tile* t : move) {
        // A tile missed twice is listed once, at its first place. HasPairKnow and HasPairOfTile
        // search this list.
        if (!Contains(listTilesTurns, t)) listTilesTurns.push_back(t);
        t->Hide();
    }
    countReturn = 0;
    turnTiles.clear();
    // Must come last: a tile turned from within NextMove would be refused while countReturn is
    // still 2.
    if (GameManager* g = gm ? gm : GameManager::Instance) g->NextMove();
}

// Takes back a move of which only one tile is up. With two up it does nothing, as the check is
// already on its way. The lone tile is not added to listTilesTurns, so it does not become known.
void BoardManager::HidePossibleOneTile() {
    if (countReturn != 1 || turnTiles.size() != 1) return;
    countReturn = 0;
    Tile* lone = turnTiles[0].Get();
    turnTiles.clear();
    if (lone) lone->Hide();
}

// One tile left also ends the round, since it has no partner, like the odd tile of a 3 x 3 board.
bool BoardManager::CheckEnd() const {
    return CountAlive(listTilesAvailable) < 2;
}

void BoardManager::NextManche() {
    // Counted before StartManche because InitBoard picks the board size from this number.
    ++currentManche;
    if (GameManager* g = gm ? gm : GameManager::Instance) g->StartManche();
}

void BoardManager::ChangeColorTiles(bool player) {
    for (Tile* t : Alive(listTilesAvailable))
        t->SetColor(player);
}

void BoardManager::RemoveTile(Tile* tile) {
    if (Contains(listTilesAvailable, tile))
        EraseFirst(listTilesAvailable, tile);
    else
        Log::Error("ERROR : don't contain tile {}", tile ? tile->ToString() : std::string("null"));
    // The known tiles must follow, or HasPairKnow could offer a tile that is no longer in play.
    EraseFirst(listTilesTurns, tile);
}

void BoardManager::EndBoard() {
    ReturnOnePerOne();
}

void BoardManager::ReturnOnePerOne() {
    // The reveal walks the tiles in play as they were when it began: the pair that decided the
    // match leaves the list while the reveal is already under way, and a walk by position over the
    // shrinking list would skip the tiles that move down into passed positions.
    if (returnIndex == 0 && revealOrder.empty()) revealOrder = listTilesAvailable;
    while (returnIndex < static_cast<int>(revealOrder.size())) {
        Tile* t = revealOrder[returnIndex].Get();
        // Moves on before the tile turns: its state stays Hide, so the next call would otherwise
        // turn the same tile again.
        ++returnIndex;
        if (t && t->state == Tile::StateTile::Hide) {
            // One more turn brings the face up; the state stays Hide.
            t->Return(Tile::StateTile::Hide, false, false);
            Invoke("ReturnOnePerOne", 0.02f);
            return;
        }
    }
}

void BoardManager::HideAllTiles() {
    for (Tile* t : Alive(listTiles))
        t->Hide();
}

void BoardManager::DisplayPair() {
    // With fewer than two tiles in play this is empty, and an empty TileTuto locks nothing.
    const std::vector<Tile*> pair = GetTiles(2, true);
    TileTuto.assign(pair.begin(), pair.end());
    for (Tile* t : pair)
        t->SetTutorial(true);
    GameManager* g = gm ? gm : GameManager::Instance;
    if (g && g->indexTutorial == 1)
        if (UIController* ui = UIController::Instance) ui->SetTutorial(1);
}

bool BoardManager::canReturnTutoTile(Tile* tile) const {
    // Marks whose tiles are all gone lock nothing.
    return CountAlive(TileTuto) == 0 || Contains(TileTuto, tile);
}

// --- Resuming after a blow predicted fatal ---

void BoardManager::BlowLanded(Player* target) {
    // Ignores blows on the other side and blows outside a wait. The caller must have updated its
    // life first, because NoOneDead is read right away.
    if (!waitingBlow || !target || target != awaitedTarget.Get()) return;
    ResumeAfterPredictedBlow();
}

void BoardManager::UnitGone(Player* thrower) {
    // The lost unit must already read as gone in listUnit, or the resume takes it for one still
    // walking and waits again.
    if (!waitingBlow || !thrower || thrower != awaitedThrower.Get()) return;
    ResumeAfterPredictedBlow();
}

void BoardManager::ClearAwaitedBlow() {
    waitingBlow = false;
    awaitedTarget.Reset();
    awaitedThrower.Reset();
    // Drops the guard call, so it cannot fire into a later wait.
    CancelInvoke("ResumeAfterPredictedBlow");
}

void BoardManager::ResumeAfterPredictedBlow() {
    if (!waitingBlow) return;
    GameManager* g = gm ? gm : GameManager::Instance;
    // cantReturn is left set here, so the board stays locked after the fatal blow.
    if (!g || MatchOver() || !g->NoOneDead()) {
        // The blow did its work: the loss ends the match.
        ClearAwaitedBlow();
        return;
    }
    // A unit of the thrower still walking may yet deliver the blow: wait for it.
    if (const Player* thrower = awaitedThrower.Get()) {
        for (const Ref<Unit>& u : thrower->listUnit)
            if (u) {
                // A landing or a lost unit can bring us here with the guard still pending.
                // Cancelling first keeps a single guard, restarted at its full time.
                CancelInvoke("ResumeAfterPredictedBlow");
                Invoke("ResumeAfterPredictedBlow", maxWaitPredictedBlow);
                return;
            }
    }
    // Cleared before play goes on, since the next move may begin a wait of its own that a later
    // clearing would wipe out.
    ClearAwaitedBlow();
    cantReturn = false;
    if (Trace::Enabled()) Trace::Record("predicted_blow_survived", {{"round", currentManche}});
    ContinueAfterPair();
}

// --- Tile-picking queries ---

std::vector<Tile*> BoardManager::GetTiles(std::int32_t count, bool pair) {
    // Draws at random and draws again until count places are filled or given up. With pair set,
    // the first tile is free and the next must share its kind; otherwise later tiles are steered
    // away from the first one's kind.
    const std::vector<Tile*> inPlay = Alive(listTilesAvailable);
    if (static_cast<int>(inPlay.size()) < count) {
        Log::Error("ERROR : Asking for too much tiles : {}", count);
        return {};
    }
    std::vector<Tile*> result;
    int a = 0;
    int j = 0;
    while (j < count) {
        Tile* t = PickOne(inPlay);
        if (Contains(result, t)) {
            // a counts the draws of the whole call. Past 299 a repeated tile gives up its place,
            // so the result can be shorter than count.
            if (a > 299) {
                Log::Error("ERROR : Soucis avec le random de 'GetTiles(int count)'");
                ++j;
            }
        } else if (pair && !result.empty() && result[0]->type != typeTiles::NoEffect) {
            if (t->type == result[0]->type) {
                result.push_back(t);
                ++j;
            } else if (a > 9999) {
                // A partner is always in play; this only keeps a broken board from hanging the frame.
                Log::Error("ERROR : Soucis avec le random de 'GetTiles(int count)'");
                ++j;
            }
        } else {
            if (!result.empty()) {
                // Up to 300 redraws look for another kind; after that the last draw is taken as it
                // is.
                for (int r = 0; r < 300 && t->type == result[0]->type; ++r)
                    t = PickOne(inPlay);
            }
            result.push_back(t);
            ++j;
        }
        ++a;
    }
    return result;
}

std::vector<Tile*> BoardManager::HasPairKnow() const {
    // Holds the first known tile of each kind. emplace refuses a kind already there, which reveals
    // the second: known kinds A, B, A return the third tile and the first.
    std::map<typeTiles, Tile*> seen;
    for (Tile* t : Alive(listTilesTurns)) {
        auto [it, inserted] = seen.emplace(t->type, t);
        if (!inserted) return {t, it->second};
    }
    return {};
}

Tile* BoardManager::GetRandomTile() const {
    return PickOne(Alive(listTilesAvailable));
}

Tile* BoardManager::GetRandomTile(Tile* testTile) const {
    const std::vector<Tile*> inPlay = Alive(listTilesAvailable);
    Tile* t = PickOne(inPlay);
    // The limit matters when testTile is the only tile in play: it is then returned itself.
    for (int r = 0; r < 300 && t == testTile; ++r)
        t = PickOne(inPlay);
    return t;
}

Tile* BoardManager::HasPairOfTile(Tile* tileTest) const {
    if (!tileTest) return nullptr;
    // Looks through known tiles only, so a partner that was never turned back is not found.
    for (Tile* t : Alive(listTilesTurns))
        if (t != tileTest && t->type == tileTest->type) return t;
    return nullptr;
}

Tile* BoardManager::GetRandomTileDifferent(Tile* tileTest) const {
    const std::vector<Tile*> inPlay = Alive(listTilesAvailable);
    Tile* t = PickOne(inPlay);
    if (!t || !tileTest) return t;
    // With more than two tiles, both tileTest and its kind are avoided. With two, the other may be
    // its match, so only tileTest itself is avoided. After 50 redraws the last draw stands.
    if (inPlay.size() > 2) {
        for (int r = 0; r < 50 && (t == tileTest || t->type == tileTest->type); ++r)
            t = PickOne(inPlay);
    } else {
        for (int r = 0; r < 50 && t == tileTest; ++r)
            t = PickOne(inPlay);
    }
    return t;
}

} // namespace ps
