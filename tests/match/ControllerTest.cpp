/*
 * Sends presses at points of a small scene through the input system and checks which tiles the
 * Controller lets the board turn. A press goes from the play area handler to a ray on the tile
 * layer, then through the turn and tutorial conditions, and ends in the board's count of turned
 * tiles. The scene opens on the human's turn, so each test changes only the condition it looks at.
 */
#include "match/Controller.h"

#include "platform/input/InputSystem.h"
#include "support/SmallBoardScene.h"

#include <gtest/gtest.h>

namespace ps {
namespace {

class ControllerTest : public ::testing::Test {
  protected:
    // Four tiles stand in a row at x = -1.5, -0.5, 0.5 and 1.5, all of one kind.
    void SetUp() override {
        for (int i = 0; i < 4; ++i)
            tiles.push_back(world.AddTile(-1.5f + static_cast<float>(i), 0, typeTiles::Fire));
        world.OpenHumanTurn();
    }
    void PressTile(Tile* tile) { world.PressTile(tile); }
    void Press(const Vec3& point) { world.Press(point); }

    // Must stay the first member: the ones below copy pointers out of it, and members are
    // initialised in the order they are declared.
    test::SmallBoardScene world;
    Engine& engine = world.engine;
    GameManager* gm = world.gm;
    BoardManager* board = world.board;
    Player* human = world.human;
    Player* computer = world.computer;
    Controller* controller = world.controller;
    int tileLayer = world.tileLayer;
    std::vector<Tile*> tiles;
};

TEST_F(ControllerTest, IsThePlayAreaHandlerAndAPressTurnsTheTileUnderIt) {
    EXPECT_EQ(engine.GetSystem<InputSystem>().PlayAreaHandler(), controller);
    PressTile(tiles[2]);
    EXPECT_EQ(board->CountReturn(), 1);
    ASSERT_EQ(board->TurnedThisMove().size(), 1u);
    EXPECT_EQ(board->TurnedThisMove()[0], tiles[2]);
    EXPECT_NE(tiles[2]->state, Tile::StateTile::Hide);
    EXPECT_EQ(controller->LastHit().object.Get(), &tiles[2]->GameObject());
    for (Tile* other : {tiles[0], tiles[1], tiles[3]})
        EXPECT_EQ(other->state, Tile::StateTile::Hide);
}

TEST_F(ControllerTest, PressesOutsideTheHumanSidesOpenTurnTurnNothing) {
    struct Case {
        const char* label;
        GameState state;
        bool humanTurn;
        bool cantReturn;
    };
    const Case cases[] = {
        {"computer's turn", GameState::IN_GAME, false, false},
        {"versus intro", GameState::INITIAL_STATE, true, false},
        {"a side has lost", GameState::WAITING_FINAL_SCREEN, true, false},
        {"result screen", GameState::GAME_OVER, true, false},
        {"decisive pair", GameState::IN_GAME, true, true},
    };
    // Each row breaks at least one condition of an open human turn. The same tile serves for all
    // rows, since a refused press leaves it hidden.
    for (const Case& c : cases) {
        gm->CurrentGameState = c.state;
        gm->currentPlayer = c.humanTurn ? human : computer;
        board->cantReturn = c.cantReturn;
        PressTile(tiles[1]);
        EXPECT_EQ(board->CountReturn(), 0) << c.label;
        EXPECT_EQ(tiles[1]->state, Tile::StateTile::Hide) << c.label;
    }
}

TEST_F(ControllerTest, OnlyTheTileLayerIsHitAndOnlyTilesTurn) {
    // A decor slab on the default layer between the camera and the tile: the ray goes through it.
    SceneObject* slab = engine.GetScene().CreateObject("Slab");
    // Stands right above tiles[2], whose x is 0.5.
    slab->GetTransform().SetPosition({0.5f, 1, 0});
    slab->AddComponent<BoxCollider>(Vec3{3, 0.1f, 3});
    PressTile(tiles[2]);
    EXPECT_EQ(board->TurnedThisMove().size(), 1u);

    // Nothing under the finger, or something on the tile layer that is not a tile: no turn.
    Press({0, 0, 3});
    SceneObject* rock = engine.GetScene().CreateObject("Rock");
    rock->SetLayer(tileLayer);
    rock->GetTransform().SetPosition({0, 0, -2});
    rock->AddComponent<BoxCollider>(Vec3{1, 1, 1});
    Press({0, 0, -2});
    // Still 1 from the press through the slab: neither the empty spot nor the rock added a turn.
    EXPECT_EQ(board->CountReturn(), 1);
}

TEST_F(ControllerTest, AFaceUpTileIsPassedToTheBoardWhichShakesIt) {
    // Set directly, without a turn through the board, so the count stays at 0 and the shake is the
    // only effect.
    tiles[0]->state = Tile::StateTile::Visible;
    PressTile(tiles[0]);
    EXPECT_EQ(board->CountReturn(), 0);
    EXPECT_TRUE(tiles[0]->IsShaking());
}

TEST_F(ControllerTest, TutorialTurnsOnlyMarkedTilesWhileAPairIsMarked) {
    gm->isTutorial = true;
    board->TileTuto = {tiles[1], tiles[3]};
    tiles[0]->state = Tile::StateTile::Visible; // an unmarked tile face up: not even a shake
    PressTile(tiles[0]);
    EXPECT_FALSE(tiles[0]->IsShaking());
    PressTile(tiles[2]);
    EXPECT_EQ(board->CountReturn(), 0);

    PressTile(tiles[3]);
    EXPECT_EQ(board->CountReturn(), 1);
    // Turning a marked tile removes its mark, which leaves its partner as the only tile allowed
    // next.
    EXPECT_EQ(Alive(board->TileTuto), std::vector<Tile*>{tiles[1]});

    // Once nothing is marked, every tile may be pressed.
    board->TileTuto.clear();
    PressTile(tiles[2]);
    EXPECT_EQ(board->CountReturn(), 2);
}

} // namespace
} // namespace ps
