/*
 * Plays whole rounds on a real BoardManager inside a MatchWorld and checks the dealing, the
 * turning of tiles, the passing of turns and the end of a round or match. Time moves only when a
 * test steps the world, so each wait is built from the board's own delays plus a small margin. The
 * first tests check layout and dealing, the fixture-based ones go through moves, misses and blows
 * that land late, and the last group fills the tile lists by hand to test the picking queries. The
 * board's lists hold references that can outlive their tiles, so they are read through Alive()
 * wherever a tile may be gone.
 */
#include "match/BoardManager.h"

#include "effects/Basic_Unit.h"
#include "effects/Shield.h"
#include "match/Decor_Board.h"
#include "platform/core/Random.h"
#include "platform/render/SplinePath.h"
#include "support/MatchWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace ps {
namespace {

using test::KindSpec;
using test::MatchWorld;
using test::TestEffect;
using State = Tile::StateTile;

// The last number is the life change that a found pair deals to the other side: four pairs at -10
// take the computer from 100 to 60.
const std::vector<KindSpec> threeKinds = {
    {typeTiles::Fire, 1, -10}, {typeTiles::Shield, 1, -10}, {typeTiles::Bones, 1, -10}};

Prefab ShieldPrefab() {
    return Prefab("shield", [](Scene& s) {
        SceneObject* o = s.CreateObject("shield");
        o->AddComponent<Shield>();
        return o;
    });
}

// A match past the tutorial with every kind taking part, the human side to play first, and a
// computer that thinks too long to act on its own unless a test lets it.
class BoardManagerTest : public ::testing::Test {
  protected:
    // The kinds are a parameter so that a derived fixture can deal other blows, as
    // PredictedBlowTest does with a fire of -500.
    explicit BoardManagerTest(std::vector<KindSpec> kinds = threeKinds) : world(std::move(kinds)) {}
    // The sizes must be in place before StartSession, which deals the first board from them. The
    // closing assertion leaves only this helper when it fails, so the calling test would still run
    // on with the wrong side to play.
    void Open(std::vector<Vec2> sizes) {
        world.AfterTutorial();
        world.computer->timeThinkingFirstMove = {100, 100};
        world.computer->timeThinkingSecondMove = {100, 100};
        world.Open();
        world.ReadmitAll();
        board().sizeBoard = std::move(sizes);
        world.StartSession();
        ASSERT_EQ(world.gm->currentPlayer, world.human);
    }
    BoardManager& board() { return *world.board; }
    // Gives null when no tile of the kind is left. Most callers use the result unchecked, which
    // holds on a fresh 3 by 2 board: six tiles make three pairs, one for each of the three kinds.
    Tile* First(typeTiles kind) {
        auto tiles = world.TilesOf(kind);
        return tiles.empty() ? nullptr : tiles.front();
    }
    // The turn timer of the side to play runs out.
    void TimerRunsOut() { world.gm->NextMove(); }

    MatchWorld world;
};

// With a pitch of 1, column i stands at centre.x + i - (columns - 1) / 2, and rows follow the same
// rule along z. Four columns around 0 therefore start at -1.5, and three columns around 2 stand at
// 1, 2 and 3. The height is that of the spawn point.
TEST(BoardLayoutTest, GridIsCentredOnTheSpawnPointColumnByColumn) {
    struct Case {
        Vec2 size;
        Vec3 centre;
        std::vector<float> xs, zs;
    };
    const Case cases[] = {
        {{4, 3}, {0, 0, 0}, {-1.5f, -0.5f, 0.5f, 1.5f}, {-1, 0, 1}},
        {{3, 3}, {2, 1, -4}, {1, 2, 3}, {-5, -4, -3}},
        {{2, 1}, {0, 0, 0}, {-0.5f, 0.5f}, {0}},
    };
    for (const Case& c : cases) {
        MatchWorld world(threeKinds);
        world.root->SetActive(true);
        world.posSpawn->GetTransform().SetPosition(c.centre); // pitch: 0.8 + 0.2 = 1
        world.board->sizeBoard = {c.size};
        world.board->InitBoard();
        const auto& tiles = world.board->listTiles;
        ASSERT_EQ(tiles.size(), c.xs.size() * c.zs.size());
        // The index k follows the creation order, rows inside columns, so tile k is i * rows + j:
        // on the 4 by 3 board, column 1 and row 2 is tile 5.
        std::size_t k = 0;
        for (std::size_t i = 0; i < c.xs.size(); ++i) {
            for (std::size_t j = 0; j < c.zs.size(); ++j, ++k) {
                const Vec3 p = tiles[k]->GetTransform().Position();
                EXPECT_NEAR(p.x, c.xs[i], 1e-5f);
                EXPECT_NEAR(p.y, c.centre.y, 1e-5f);
                EXPECT_NEAR(p.z, c.zs[j], 1e-5f);
                EXPECT_EQ(tiles[k]->indexXY, Vec2(static_cast<float>(i), static_cast<float>(j)));
            }
        }
        // Before any pair is found, the tiles in play are the full list in the same order.
        EXPECT_EQ(world.board->listTilesAvailable, tiles);
    }
}

// Round n takes entry n of the table, and rounds beyond its end take the last one: with three
// sizes, rounds 4 and 5 are both 4 by 3.
TEST(BoardLayoutTest, RoundsPastTheTableReuseItsLastSize) {
    MatchWorld world(threeKinds);
    world.AfterTutorial();
    world.root->SetActive(true);
    world.board->sizeBoard = {{2, 2}, {3, 2}, {4, 3}};
    const Vec2 expected[] = {{2, 2}, {3, 2}, {4, 3}, {4, 3}, {4, 3}};
    for (int round = 1; round <= 5; ++round) {
        world.board->currentManche = round;
        world.board->InitBoard();
        EXPECT_EQ(world.board->currentSizeBoard, expected[round - 1]) << round;
        world.Step(); // the previous board's tiles go
    }
    // Only the fifth board's 4 * 3 tiles remain under the parent, although the five rounds created
    // 4 + 6 + 12 + 12 + 12 = 46. Without the step in the loop, tiles waiting for the end of the
    // frame would still be counted.
    EXPECT_EQ(world.parentTiles->GetTransform().ChildCount(), 12);
}

// Nine tiles make four pairs and one left over, which is dealt as NoEffect. That tile can never be
// matched, so the round has to count as finished while it is still in play.
TEST_F(BoardManagerTest, AnOddBoardDealsPairsAndOneBlankTileAndEndsWithTheBlankAlone) {
    Open({{3, 3}, {2, 2}});
    std::map<typeTiles, int> count;
    for (Tile* t : Alive(board().listTiles))
        ++count[t->type];
    EXPECT_EQ(count[typeTiles::NoEffect], 1);
    int pairs = 0;
    for (auto [kind, n] : count)
        if (kind != typeTiles::NoEffect) {
            EXPECT_EQ(n % 2, 0) << EnumName(kind);
            pairs += n / 2;
        }
    EXPECT_EQ(pairs, 4);
    // Four pairs over three kinds mean that one kind is dealt twice, while none may be missing.
    EXPECT_EQ(count[typeTiles::Fire] >= 2 && count[typeTiles::Shield] >= 2 && count[typeTiles::Bones] >= 2,
              true)
        << "each kind is dealt at least once";

    // The human finds the four pairs; each but the last gives another move.
    for (int p = 0; p < 4; ++p) {
        Tile* a = nullptr;
        // Keeps the last tile that is not blank, since PartnerOf needs a tile that has a match on
        // the board.
        for (Tile* t : Alive(board().listTilesAvailable))
            if (t->type != typeTiles::NoEffect) a = t;
        ASSERT_NE(a, nullptr);
        world.PlayMove(a, world.PartnerOf(a));
        // The combo starts at 1 and rises to 2, 3 and 4 with the first three pairs. The fourth
        // pair ends the round, gives no further move and leaves it at 4.
        EXPECT_EQ(world.human->CurrentCombo(), p < 3 ? p + 2 : 4) << p;
    }
    ASSERT_EQ(board().listTilesAvailable.size(), 1u);
    EXPECT_TRUE(board().CheckEnd());
    EXPECT_EQ(board().currentManche, 1);
    world.Seconds(board().timerNextManche + 0.05f);
    EXPECT_EQ(board().currentManche, 2);
    EXPECT_EQ(board().currentSizeBoard, Vec2(2, 2));
    world.ToFirstTurn();
    EXPECT_EQ(world.gm->currentPlayer, world.human) << "the side that ended the round keeps the turn";
    // The turn is carried over to the new round but the combo is not: it starts again at 1.
    EXPECT_EQ(world.human->CurrentCombo(), 1);
    EXPECT_EQ(world.computer->currentLife, 100 - 40) << "four round-one blows of 10";
}

// DealingRound() must hold from the creation of the tiles until the first turn, and again once the
// next board is dealt. Both preview settings go through the same steps because the preview adds a
// stage in which the faces are shown and then hidden.
TEST(BoardDealingTest, EachRoundIsBeingDealtFromItsBoardUntilItsFirstTurnWithOrWithoutThePreview) {
    for (bool preview : {false, true}) {
        SCOPED_TRACE(preview ? "preview" : "no preview");
        MatchWorld w(threeKinds);
        w.AfterTutorial();
        w.computer->timeThinkingFirstMove = {100, 100};
        w.computer->timeThinkingSecondMove = {100, 100};
        w.Open();
        w.ReadmitAll();
        w.board->sizeBoard = {{2, 2}};
        w.board->PreviewStart = preview;
        EXPECT_FALSE(w.board->DealingRound()); // no board yet
        w.gm->StartSession(0);
        // Sliding in, under the banner, and (with the preview) face up and hiding: the tiles
        // are there, face down or not, and none is the player's to turn yet.
        EXPECT_TRUE(w.board->DealingRound());
        // Two seconds in, 0.4 + 1.6, the round still has no first turn.
        w.Seconds(0.1f * 4 + 1.6f);
        EXPECT_TRUE(w.board->DealingRound());
        // Starts the play stage by hand. With the preview on, the faces stay up for
        // timeDiscoverStart, and 0.03 s later the tiles are still rotating back, so the round
        // still counts as being dealt.
        w.board->StartBoardGame();
        if (preview) {
            w.Seconds(w.board->timeDiscoverStart + 0.03f);
            EXPECT_TRUE(w.board->DealingRound()) << "still hiding the faces";
        }
        w.Seconds(w.board->timeDiscoverStart + 0.5f);
        EXPECT_FALSE(w.board->DealingRound());
        ASSERT_EQ(w.gm->currentPlayer, w.human);

        // The round's two pairs found, the next board is being dealt again.
        for (int p = 0; p < 2; ++p) {
            Tile* a = w.board->listTilesAvailable.front().Get();
            w.PlayMove(a, w.PartnerOf(a));
        }
        w.Seconds(w.board->timerNextManche + 0.05f);
        EXPECT_EQ(w.board->currentManche, 2);
        // The size table has a single entry, so round 2 is another 2 by 2 board and goes through
        // the same dealing state.
        EXPECT_TRUE(w.board->DealingRound());
    }
}

// Covers two refusals by Return(): a tile that is already face up shakes without being counted
// again, and a third tile is ignored while two are up.
TEST_F(BoardManagerTest, AFaceUpTileShakesAndNoThirdTileTurns) {
    Open({{3, 2}});
    Tile* a = First(typeTiles::Fire);
    Tile* b = First(typeTiles::Shield);
    Tile* c = First(typeTiles::Bones);
    board().Return(a, true);
    // Lets the rotation finish, so that the second call meets a tile at rest face up and not one
    // still turning.
    world.Seconds(0.4f);
    board().Return(a, true);
    EXPECT_TRUE(a->IsShaking());
    EXPECT_EQ(board().CountReturn(), 1);
    board().Return(b, true);
    board().Return(c, true);
    EXPECT_EQ(c->state, State::Hide);
    EXPECT_EQ(board().CountReturn(), 2);
    // The tiles of the move are kept in the order they were turned, and the refused third one is
    // not among them.
    EXPECT_EQ(board().TurnedThisMove(), (std::vector{a, b}));
}

// Follows the list of known tiles over three turns. A miss adds its tiles in the order they were
// turned, without duplicates, and a found pair takes its own tiles out.
TEST_F(BoardManagerTest, MissesMakeTilesKnownOnceAndAPairAmongThemForgetsThem) {
    Open({{3, 2}});
    Tile* fire = First(typeTiles::Fire);
    Tile* fire2 = world.PartnerOf(fire);
    Tile* shield = First(typeTiles::Shield);
    Tile* bones = First(typeTiles::Bones);

    world.PlayMove(fire, shield);
    EXPECT_TRUE(fire->IsShaking() && shield->IsShaking());
    EXPECT_EQ(world.gm->currentPlayer, world.human) << "the turn passes after the tiles are turned back";
    // The missed tiles stay up for delayWrongTiles, and the extra 0.4 s covers their rotation
    // back. Only after that has the turn passed.
    world.Seconds(board().delayWrongTiles + 0.4f);
    EXPECT_EQ(fire->state, State::Hide);
    EXPECT_EQ(shield->state, State::Hide);
    EXPECT_EQ(Alive(board().listTilesTurns), (std::vector{fire, shield}));
    EXPECT_EQ(world.gm->currentPlayer, world.computer);
    // The computer would think for 100 s, so its turn is ended by hand to give the human the next
    // move.
    TimerRunsOut();

    // Fire is already known from the first miss, so only bones is added: the list grows from two
    // to three, not four.
    world.PlayMove(fire, bones);
    world.Seconds(board().delayWrongTiles + 0.4f);
    EXPECT_EQ(Alive(board().listTilesTurns), (std::vector{fire, shield, bones})) << "fire is known once";
    TimerRunsOut();

    // The partner fire2 was never seen before, while fire was known. Both leave play, which takes
    // the board from six tiles to four and the known list from three to two, and the human keeps
    // the turn.
    world.PlayMove(fire2, fire);
    EXPECT_EQ(Alive(board().listTilesTurns), (std::vector{shield, bones}));
    EXPECT_EQ(board().listTilesAvailable.size(), 4u);
    EXPECT_EQ(world.gm->currentPlayer, world.human);
    EXPECT_EQ(world.human->CurrentCombo(), 2);
}

// A tile becomes known through a completed miss. Here the timer cuts the move after one tile, so
// no comparison takes place and the list of known tiles stays empty.
TEST_F(BoardManagerTest, ALoneTileLeftByTheTimerIsHiddenAtTheNextTurnAndStaysUnknown) {
    Open({{3, 2}});
    Tile* a = First(typeTiles::Bones);
    board().Return(a, true);
    world.Seconds(0.4f);
    ASSERT_EQ(a->state, State::Visible);
    TimerRunsOut();
    EXPECT_EQ(world.gm->currentPlayer, world.computer);
    // The count is cleared as soon as the turn passes, while the tile itself still needs its
    // rotation time to be hidden again.
    EXPECT_EQ(board().CountReturn(), 0);
    world.Seconds(0.4f);
    EXPECT_EQ(a->state, State::Hide);
    EXPECT_FALSE(a->FaceUp());
    EXPECT_TRUE(board().listTilesTurns.empty());
}

// The computer picks both tiles when its turn begins and turns them after its thinking times. If
// the turn ends in between, the rest of the plan has to be dropped, or its second tile would turn
// up during the human's move.
TEST_F(BoardManagerTest, APlannedComputerTurnNeverActsInTheOtherSidesTurn) {
    Open({{3, 2}});
    // Replaces the 100 s set by Open() before the computer's turn starts. The first tile comes at
    // about 0.5 s, hence the look at 0.6 s.
    world.computer->timeThinkingFirstMove = {0.5f, 0.5f};
    world.computer->timeThinkingSecondMove = {0.5f, 0.5f};
    TimerRunsOut(); // the computer's turn: it plans two tiles
    ASSERT_EQ(world.computer->ChoosenTiles().size(), 2u);
    world.Seconds(0.6f); // its first tile
    EXPECT_EQ(board().CountReturn(), 1);
    TimerRunsOut(); // its turn ends before the second tile
    EXPECT_TRUE(world.computer->ChoosenTiles().empty());
    // Three seconds is well beyond the moment at which the second tile would have been turned.
    world.Seconds(3);
    EXPECT_EQ(board().CountReturn(), 0) << "nothing was turned in the human's turn";
    for (Tile* t : Alive(board().listTilesAvailable))
        EXPECT_EQ(t->state, State::Hide);
}

TEST_F(BoardManagerTest, TheEndRevealTurnsEveryHiddenTileFaceUpInCreationOrder) {
    Open({{4, 3}});
    // A found pair takes 10, so 5 life is too little to survive it.
    world.computer->currentLife = 5; // the next blow is fatal
    Tile* a = First(typeTiles::Fire);
    Tile* b = world.PartnerOf(a);
    // One more tile face up at rest: the reveal passes over it.
    Tile* up = world.OtherKindThan(a);
    // Turned on the tile itself and not through the board, so it does not count towards the move
    // and the pair that follows can still be played.
    up->Return(State::Visible, true, false);
    // Twelve tiles less the pair and the one already up leave nine, kept in the order of
    // listTiles, which is the order the reveal must follow.
    std::vector<Tile*> hidden;
    for (Tile* t : Alive(board().listTiles))
        if (t != a && t != b && t != up) hidden.push_back(t);
    board().Return(a, true);
    board().Return(b, true);
    world.Seconds(board().timeCheckScore + 0.01f);
    ASSERT_EQ(world.gm->CurrentGameState, GameState::WAITING_FINAL_SCREEN);
    EXPECT_TRUE(board().cantReturn);

    // At every frame the turned tiles are a prefix of the creation order.
    for (int frame = 0; frame < 30; ++frame) {
        // Becomes true at the first tile that is not yet past 180 degrees. A turned tile found
        // after that one would mean the reveal had skipped ahead.
        bool stillHidden = false;
        for (Tile* t : hidden) {
            const bool turned = t->CurrentRotValue() > 180;
            EXPECT_FALSE(turned && stillHidden) << "frame " << frame;
            stillHidden = stillHidden || !turned;
        }
        world.Step();
    }
    world.Seconds(0.5f);
    for (Tile* t : hidden) {
        EXPECT_TRUE(t->FaceUp());
        // The reveal changes only what is shown: the state stays Hide while the face is up. Code
        // that needs to know what the player sees has to ask FaceUp() and not the state.
        EXPECT_EQ(t->state, State::Hide);
        EXPECT_FLOAT_EQ(t->CurrentRotValue(), 360);
    }
    EXPECT_FLOAT_EQ(up->CurrentRotValue(), 360);
    // The reveal runs once per scene.
    board().ReturnOnePerOne();
    world.Seconds(0.5f);
    for (Tile* t : hidden)
        EXPECT_FLOAT_EQ(t->CurrentRotValue(), 360);
    // Nothing turns once the match is over.
    board().Return(hidden[0], true);
    EXPECT_EQ(board().CountReturn(), 0);
}

// Takes the tile out of play by hand before RemoveTile() is called. The missing entry is reported
// as an error, yet the call goes on to clean the list of known tiles, so no stale entry is left
// there.
TEST_F(BoardManagerTest, RemovingATileNotInPlayIsLoggedAndStillForgetsItAsKnown) {
    Open({{3, 2}});
    Tile* a = First(typeTiles::Fire);
    board().listTilesAvailable.erase(
        std::find(board().listTilesAvailable.begin(), board().listTilesAvailable.end(), a));
    board().listTilesTurns.push_back(a);
    board().RemoveTile(a);
    EXPECT_TRUE(world.log.Has(LogLevel::Error, {"ERROR : don't contain tile ", "Tile__Fire"}));
    EXPECT_TRUE(board().listTilesTurns.empty());
}

// The board's lists outlive a frame. A tile destroyed while still listed (by hand here, as a
// board torn down under the match would be) reads as gone: every walk over the lists and every
// query passes over it, and a move that lost a tile ends as a miss. With plain pointers in the
// lists each of these would read freed memory.
TEST_F(BoardManagerTest, TilesDestroyedWhileListedAreSkippedByEveryWalkAndQuery) {
    Open({{3, 2}});
    Tile* shield = First(typeTiles::Shield);
    Tile* bones = First(typeTiles::Bones);
    Tile* fire = First(typeTiles::Fire);
    world.PlayMove(shield, bones); // a miss: both known
    world.Seconds(board().delayWrongTiles + 0.4f);
    ASSERT_EQ(Alive(board().listTilesTurns), (std::vector{shield, bones}));
    // The computer is now to move, since the miss passed the turn. This is the first tile of its
    // move, and it is destroyed before the second is turned.
    board().Return(fire, false); // up, the move half made
    board().TileTuto = {shield};
    // These references are taken before the destruction, so they can be tested afterwards where
    // raw pointers would dangle.
    const Ref<Tile> gone[] = {shield, fire};
    for (const Ref<Tile>& t : gone)
        Destroy(&t->GameObject());
    world.Step(); // freed at the end of the frame
    for (const Ref<Tile>& t : gone)
        ASSERT_FALSE(t);

    EXPECT_EQ(board().listTiles.size(), 6u) << "still listed, read as gone";
    const std::vector<Tile*> inPlay = Alive(board().listTilesAvailable);
    EXPECT_EQ(inPlay.size(), 4u);
    const auto isInPlay = [&](const Tile* t) {
        return std::find(inPlay.begin(), inPlay.end(), t) != inPlay.end();
    };
    // The destroyed fire is left out of the list of turned tiles, but the move still counts it:
    // one more tile brings CountReturn() to 2 further down.
    EXPECT_TRUE(board().TurnedThisMove().empty());
    EXPECT_EQ(Alive(board().listTilesTurns), std::vector{bones});
    EXPECT_FALSE(board().CheckEnd());
    // The picks are random, so they are repeated to give a destroyed tile many chances to show up.
    for (int draw = 0; draw < 50; ++draw) {
        EXPECT_TRUE(isInPlay(board().GetRandomTile()));
        EXPECT_TRUE(isInPlay(board().GetRandomTileDifferent(bones)));
    }
    // Four is exactly the number of living tiles, so the request can be met in full, while five
    // would need one of the two that are gone.
    EXPECT_EQ(board().GetTiles(4, false).size(), 4u);
    for (Tile* t : board().GetTiles(4, false))
        EXPECT_TRUE(isInPlay(t));
    EXPECT_TRUE(board().GetTiles(5, false).empty()) << "only four are left to give";
    EXPECT_TRUE(board().HasPairKnow().empty());
    // Bones is still known, so it is offered as the match for its unseen partner, whereas shield
    // has gone from the known tiles.
    EXPECT_EQ(board().HasPairOfTile(world.PartnerOf(bones)), bones);
    for (Tile* t : inPlay)
        EXPECT_TRUE(board().canReturnTutoTile(t)) << "a mark whose tile is gone locks nothing";
    board().ChangeColorTiles(true);

    // The move's second tile: the check finds one tile and the turn passes as after a miss.
    Tile* second = world.PartnerOf(bones);
    board().Return(second, false);
    ASSERT_EQ(board().CountReturn(), 2);
    // Covers the comparison delay, the time a miss stays visible and the rotation back. The human
    // to play afterwards shows that the computer's broken move ended its turn.
    world.Seconds(board().timeCheckScore + board().delayWrongTiles + 0.4f);
    EXPECT_TRUE(world.log.Has(LogLevel::Warning, {"a tile turned this move is gone"}));
    EXPECT_EQ(board().CountReturn(), 0);
    EXPECT_EQ(second->state, State::Hide);
    EXPECT_EQ(world.gm->currentPlayer, world.human);

    // The end reveal walks past them too.
    board().EndBoard();
    world.Seconds(0.5f);
    for (Tile* t : inPlay)
        EXPECT_TRUE(t->FaceUp());
    board().HideAllTiles();
    world.Seconds(0.5f);
    for (Tile* t : inPlay)
        EXPECT_FALSE(t->FaceUp());
}

// A tile gone while its board is still being dealt takes no turn in the slide-in nor in the
// preview's hiding, and the round's first turn still comes.
TEST(BoardDealingTest, ATileDestroyedWhileTheBoardIsDealtIsPassedOver) {
    MatchWorld w(threeKinds);
    w.AfterTutorial();
    w.Open();
    w.ReadmitAll();
    w.board->sizeBoard = {{3, 2}};
    w.gm->StartSession(0);
    ASSERT_EQ(w.board->listTiles.size(), 6u);
    // Copied before the destruction: the copy turns false once the tile is freed, which shows that
    // the tile is really gone while the board is still being dealt.
    const Ref<Tile> gone = w.board->listTiles[2];
    Destroy(&gone->GameObject());
    w.Step();
    ASSERT_FALSE(gone);
    w.ToFirstTurn();
    EXPECT_FALSE(w.board->DealingRound());
    EXPECT_EQ(w.gm->currentPlayer, w.human);
    const std::vector<Tile*> inPlay = Alive(w.board->listTilesAvailable);
    // Six dealt less one destroyed leaves five, so one of them no longer has a partner. The first
    // turn comes all the same.
    ASSERT_EQ(inPlay.size(), 5u);
    for (Tile* t : inPlay) {
        EXPECT_EQ(t->state, State::Hide);
        EXPECT_FALSE(t->FaceUp());
    }
}

// While a pair is marked, only its two tiles may be turned. Finding it marks the next pair, and
// after the second one the marks are empty and every tile is open to the player.
TEST(BoardTutorialTest, TwoMarkedPairsLeadTheFirstMovesThenPlayIsFree) {
    MatchWorld world(threeKinds); // first start: the tutorial
    world.board->sizeBoardTutorial = {{4, 2}};
    world.Open();
    ASSERT_TRUE(world.gm->isTutorial);
    world.StartSession();
    BoardManager& board = *world.board;
    for (int step = 0; step < 2; ++step) {
        ASSERT_EQ(board.TileTuto.size(), 2u) << step;
        // Both pointers are read before the move, because turning a marked tile takes it off the
        // list.
        Tile* a = board.TileTuto[0].Get();
        Tile* b = board.TileTuto[1].Get();
        EXPECT_EQ(a->type, b->type);
        EXPECT_TRUE(board.canReturnTutoTile(a));
        for (Tile* t : Alive(board.listTilesAvailable))
            if (t != a && t != b) {
                EXPECT_FALSE(board.canReturnTutoTile(t));
            }
        world.PlayMove(a, b);
        EXPECT_EQ(world.gm->indexTutorial, step + 1);
        EXPECT_EQ(world.gm->currentPlayer, world.human);
    }
    EXPECT_TRUE(board.TileTuto.empty());
    for (Tile* t : Alive(board.listTilesAvailable))
        EXPECT_TRUE(board.canReturnTutoTile(t));
}

// --- A blow predicted fatal ---

class PredictedBlowTest : public BoardManagerTest {
  protected:
    // Fire deals 500, more than a full life of 100, and the false holds its landing back until a
    // test calls LandNext(). The other two kinds keep their blow of 10.
    PredictedBlowTest()
        : BoardManagerTest(
              {{typeTiles::Fire, 1, -500, false}, {typeTiles::Shield, 1, -10}, {typeTiles::Bones, 1, -10}}) {}
    // The human finds the delayed fire pair.
    void FireAtTheComputer() {
        Tile* a = First(typeTiles::Fire);
        world.PlayMove(a, world.PartnerOf(a));
        // The list of blows in flight is static and shared by all test effects. A single entry
        // means that this throw is the only one waiting to land.
        ASSERT_EQ(TestEffect::inFlight.size(), 1u);
    }
};

// A blow that is predicted to kill locks the board until its real result is known. The landing
// here is fatal, so the wait ends but the lock stays.
TEST_F(PredictedBlowTest, TheTurnSequenceWaitsForTheBlowAndAFatalLandingEndsTheMatch) {
    Open({{3, 2}});
    FireAtTheComputer();
    EXPECT_TRUE(board().cantReturn);
    EXPECT_TRUE(board().WaitingPredictedBlow());
    EXPECT_EQ(world.human->CurrentCombo(), 1) << "no combo move while the blow flies";
    // The prediction goes down to -400 without being clamped, whereas the real life stops at 0 on
    // landing.
    EXPECT_FLOAT_EQ(world.computer->predictionLife, 100 - 500);
    TestEffect::LandNext();
    EXPECT_EQ(world.computer->currentLife, 0);
    EXPECT_EQ(world.gm->CurrentGameState, GameState::WAITING_FINAL_SCREEN);
    EXPECT_FALSE(board().WaitingPredictedBlow());
    EXPECT_TRUE(board().cantReturn);
}

// The prediction takes no account of the shield: the throw looks fatal and locks the board, then
// the landing costs one shield and no life. The same side must then get the combo move that was
// held back.
TEST_F(PredictedBlowTest, ABlowAbsorbedByAShieldLetsTheSameSidePlayOn) {
    Open({{3, 2}});
    world.computer->AddShield(ShieldPrefab());
    FireAtTheComputer();
    // One second passes without a landing, and the combo must not move on its own.
    world.Seconds(1);
    EXPECT_EQ(world.human->CurrentCombo(), 1);
    TestEffect::LandNext();
    EXPECT_EQ(world.computer->currentLife, 100);
    EXPECT_EQ(world.computer->countShield, 0);
    EXPECT_FALSE(board().cantReturn);
    EXPECT_FALSE(board().WaitingPredictedBlow());
    EXPECT_EQ(world.gm->currentPlayer, world.human);
    EXPECT_EQ(world.human->CurrentCombo(), 2) << "play resumes as after any found pair";
    // The human really can play: another pair is found and counted.
    Tile* b = First(typeTiles::Bones);
    world.PlayMove(b, world.PartnerOf(b));
    // The absorbed fire took nothing, so the bones pair is the first real loss: 100 - 10 = 90.
    EXPECT_EQ(world.computer->currentLife, 90);
    EXPECT_EQ(world.human->CurrentCombo(), 3);
}

TEST_F(PredictedBlowTest, WhenTheRoundIsOverThePlayResumesWithTheNextRound) {
    Open({{3, 2}, {2, 2}});
    for (typeTiles kind : {typeTiles::Shield, typeTiles::Bones}) {
        Tile* t = First(kind);
        world.PlayMove(t, world.PartnerOf(t));
    }
    // Given only after the first two pairs have struck. Added earlier, it would have been used up
    // by one of their blows and the fire would kill.
    world.computer->AddShield(ShieldPrefab());
    FireAtTheComputer(); // the round's last pair
    TestEffect::LandNext();
    EXPECT_FALSE(board().cantReturn);
    world.Seconds(board().timerNextManche + 0.05f);
    EXPECT_EQ(board().currentManche, 2);
    world.ToFirstTurn();
    EXPECT_EQ(world.gm->currentPlayer, world.human);
}

// The lock must outlast the landing while a unit of the throwing side is still on its way. It
// opens when the last of them has struck or died, since each could still change the outcome.
TEST_F(PredictedBlowTest, PlayWaitsForEveryUnitOfTheThrowerToStrikeOrDie) {
    Open({{3, 2}});
    Scene& scene = world.engine.GetScene();
    auto* decor = scene.CreateObject("Decor")->AddComponent<Decor_Board>();
    // Builds two straight paths of ten units, from x = -5 to x = 5, one for each side of the
    // decor.
    for (float z : {2.0f, -2.0f}) {
        auto* path = scene.CreateObject("path")->AddComponent<SplinePath>();
        path->SetWorldPoints({{-5, 0, z}, {0, 0, z}, {5, 0, z}});
        (z > 0 ? decor->right_way : decor->left_way) = path;
    }
    board().decor = decor;
    const Prefab unit("unit", [](Scene& s) {
        SceneObject* o = s.CreateObject("unit");
        o->AddComponent<Basic_Unit>()->speedCharacter = 2.5f; // four seconds for the ten units of path
        return o;
    });
    world.computer->AddShield(ShieldPrefab());
    // The 5 is the damage the unit does when it arrives, seen later as 100 - 5 = 95.
    world.human->SpawnUnit(unit, {world.computer}, 5);
    world.human->SpawnUnit(unit, {world.computer}, 5);
    FireAtTheComputer();                     // two seconds: the units are half way
    world.human->listUnit[0]->DestroyUnit(); // one dies on its way
    TestEffect::LandNext();                  // the fire is absorbed
    EXPECT_EQ(world.computer->countShield, 0);
    EXPECT_TRUE(board().cantReturn) << "a unit of the thrower still walks";
    ASSERT_EQ(world.human->listUnit.size(), 1u);
    // About 3.5 s into a walk of 4 s the unit has not arrived. The next second takes it past the
    // end.
    world.Seconds(1.5f);
    EXPECT_TRUE(board().cantReturn);
    world.Seconds(1.0f);
    EXPECT_EQ(world.computer->currentLife, 95) << "the last unit struck";
    EXPECT_TRUE(world.human->listUnit.empty());
    EXPECT_FALSE(board().cantReturn);
    EXPECT_EQ(world.human->CurrentCombo(), 2);
}

// The wait has an upper limit, so a lost landing cannot lock the match for good. With the limit at
// 3 s the board is still locked after 2.5 s and open after 3.5 s, and the combo move is given as
// usual.
TEST_F(PredictedBlowTest, PlayResumesEvenWhenNoLandingIsEverReported) {
    Open({{3, 2}});
    board().maxWaitPredictedBlow = 3;
    FireAtTheComputer();
    TestEffect::inFlight.clear(); // the blow never arrives
    world.Seconds(2.5f);
    EXPECT_TRUE(board().cantReturn);
    world.Seconds(1);
    EXPECT_FALSE(board().cantReturn);
    EXPECT_EQ(world.human->CurrentCombo(), 2);
}

// --- Tile-picking queries, on lists filled by hand ---

class PickingTest : public ::testing::Test {
  protected:
    void SetUp() override { world.root->SetActive(true); }
    // Builds a hidden tile without any dealing and enters it in the lists the queries read. The
    // order of the calls becomes the order of the lists, and known tiles also enter the list of
    // turned ones.
    Tile* Add(typeTiles kind, bool known = false) {
        SceneObject* o = world.engine.GetScene().CreateObject("t");
        Tile* t = o->AddComponent<Tile>();
        t->type = kind;
        t->state = State::Hide;
        world.board->listTiles.push_back(t);
        world.board->listTilesAvailable.push_back(t);
        if (known) world.board->listTilesTurns.push_back(t);
        return t;
    }
    MatchWorld world{threeKinds};
};

// Walking the known tiles in order, the third is the first whose kind was seen before, so it is
// returned ahead of its match. The Heal pair is complete only at the fourth tile and is not
// reached.
TEST_F(PickingTest, KnownPairIsTheFirstRepeatedKindFollowedByItsEarlierTile) {
    Tile* t1 = Add(typeTiles::Fire, true);
    Add(typeTiles::Heal, true);
    Tile* t3 = Add(typeTiles::Fire, true);
    Add(typeTiles::Heal, true);
    EXPECT_EQ(world.board->HasPairKnow(), (std::vector{t3, t1}));
}

TEST_F(PickingTest, KnownPartnerIsNeverTheTileItself) {
    Tile* fire = Add(typeTiles::Fire, true);
    Tile* heal = Add(typeTiles::Heal, true);
    Tile* fire2 = Add(typeTiles::Fire);
    Add(typeTiles::Heal);
    Add(typeTiles::Bones);
    world.board->listTilesTurns = {fire, heal};
    EXPECT_TRUE(world.board->HasPairKnow().empty());
    EXPECT_EQ(world.board->HasPairOfTile(fire2), fire);
    // The other fire tile is in play but not known, so the answer is null and not the tile that
    // was passed in.
    EXPECT_EQ(world.board->HasPairOfTile(fire), nullptr);
    EXPECT_EQ(world.board->HasPairOfTile(world.board->listTilesAvailable.back().Get()), nullptr);
}

// The blank has no match, so a request for a pair that starts with it must fall back to a tile of
// another kind. A request for a miss has to give two kinds whatever comes first.
TEST_F(PickingTest, APairAskedForAfterABlankTileGivesAnotherKind) {
    Tile* blank = Add(typeTiles::NoEffect);
    Add(typeTiles::Fire);
    Add(typeTiles::Fire);
    int blankFirst = 0;
    for (int seed = 1; seed <= 400; ++seed) {
        Random::InitState(static_cast<std::uint64_t>(seed));
        const auto pick = world.board->GetTiles(2, true);
        ASSERT_EQ(pick.size(), 2u);
        ASSERT_NE(pick[0], pick[1]);
        if (pick[0] == blank) {
            ++blankFirst;
            EXPECT_EQ(pick[1]->type, typeTiles::Fire);
        } else {
            EXPECT_EQ(pick[0]->type, pick[1]->type) << "a pair of one kind";
        }
        const auto miss = world.board->GetTiles(2, false);
        ASSERT_EQ(miss.size(), 2u);
        EXPECT_NE(miss[0]->type, miss[1]->type) << "a sure miss";
    }
    // One tile in three is blank, so about 133 of 400 draws start with it. The limit of 80 lies
    // more than five standard deviations below that.
    EXPECT_GT(blankFirst, 80) << "the blank tile comes first about one time in three";
}

// A request that cannot be met gives an empty list and an error, never a shorter list, so callers
// have to check for empty.
TEST_F(PickingTest, AskingForMoreTilesThanInPlayGivesNone) {
    Add(typeTiles::Fire);
    Add(typeTiles::Fire);
    EXPECT_TRUE(world.board->GetTiles(3, false).empty());
    EXPECT_TRUE(world.log.Has(LogLevel::Error, {"ERROR : Asking for too much tiles : 3"}));
}

// With only two tiles of one kind in play there is no other kind to offer, so the second tile is
// accepted. Once a Heal is added, the same call must give the Heal and never the matching fire.
TEST_F(PickingTest, DifferentTileWithTwoOfOneKindLeftIsTheOtherOne) {
    Tile* a = Add(typeTiles::Fire);
    Tile* b = Add(typeTiles::Fire);
    for (int seed = 1; seed <= 50; ++seed) {
        Random::InitState(static_cast<std::uint64_t>(seed));
        EXPECT_EQ(world.board->GetRandomTileDifferent(a), b);
        EXPECT_EQ(world.board->GetRandomTile(a), b);
    }
    Tile* c = Add(typeTiles::Heal);
    for (int seed = 1; seed <= 50; ++seed) {
        Random::InitState(static_cast<std::uint64_t>(seed));
        EXPECT_EQ(world.board->GetRandomTileDifferent(a), c) << "more than two in play: another kind";
    }
}

} // namespace
} // namespace ps
