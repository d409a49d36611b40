#include "match/Controller.h"

#include "match/BoardManager.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "match/Tile.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/HeadlessInput.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenSpace.h"
#include "platform/store/PreferenceStore.h"

#include <gtest/gtest.h>

#include <string>

namespace ps {
namespace {

// A camera above a row of tiles on the tile layer, the real match controller, board and sides,
// and the touch controller as the play area's handler. Presses go through HeadlessInput, the
// input system and the camera ray, as a finger's do.
class ControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PreferenceStore::SetCurrent(store.get());
        PreferenceStore::Current().SetInt("KEY_IsTutorial", 1); // no tutorial unless a test says so
        tileLayer = Layers::Define("Tile");
        Scene& scene = engine.GetScene();

        SceneObject* cameraObject = scene.CreateObject("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->GetTransform().SetPosition({0, 10, -4});
        cameraObject->GetTransform().LookAt({0, 0, 0});
        cameraObject->AddComponent<Camera>();

        board = scene.CreateObject("Board")->AddComponent<BoardManager>();
        board->PreviewStart = false;
        human = scene.CreateObject("Player")->AddComponent<Player>();
        computer = scene.CreateObject("Opponent")->AddComponent<Player>();
        computer->typePlayer = TypePlayer::Opponent_IA;

        SceneObject* gmObject = scene.CreateObject("GameManager");
        gmObject->SetActive(false);
        gm = gmObject->AddComponent<GameManager>();
        gm->layerTile = LayerMask::GetMask({"Tile"});
        gm->player = human;
        gm->opponents = computer;
        gmObject->SetActive(true);

        for (int i = 0; i < 4; ++i)
            tiles.push_back(AddTile(i, typeTiles::Fire));
        controller = scene.CreateObject("Controller")->AddComponent<Controller>();
        Step(1); // starts: the match controller sets the sides up, the controller registers
        gm->CurrentGameState = GameState::IN_GAME;
        gm->currentPlayer = human;
    }
    void TearDown() override { PreferenceStore::SetCurrent(nullptr); }

    Tile* AddTile(int column, typeTiles kind) {
        SceneObject* object = engine.GetScene().CreateObject("Tile" + std::to_string(column));
        object->SetLayer(tileLayer);
        object->GetTransform().SetPosition({-1.5f + static_cast<float>(column), 0, 0});
        object->AddComponent<BoxCollider>(Vec3{0.9f, 0.2f, 0.9f});
        auto* tile = object->AddComponent<Tile>();
        tile->model = engine.GetScene().CreateObject("Model", &object->GetTransform());
        tile->type = kind;
        tile->speedTurn = 0.2f;
        board->listTiles.push_back(tile);
        board->listTilesAvailable.push_back(tile);
        tile->InitTile({static_cast<float>(column), 0}); // no preview: hidden in place at once
        return tile;
    }
    void Step(int frames) {
        for (int f = 0; f < frames; ++f)
            engine.Step(1.0f / 60);
    }
    Vec2 ScreenPointOf(const Vec3& world) {
        const Vec3 p = ScreenSpace::WorldToScreen(world);
        return {p.x, p.y};
    }
    void Press(const Vec3& world) {
        engine.GetSystem<HeadlessInput>().Tap(ScreenPointOf(world));
        Step(3);
    }
    void PressTile(Tile* tile) { Press(tile->GetTransform().Position()); }

    std::unique_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory();
    Engine engine{5};
    int tileLayer = -1;
    GameManager* gm = nullptr;
    BoardManager* board = nullptr;
    Player* human = nullptr;
    Player* computer = nullptr;
    Controller* controller = nullptr;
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
    EXPECT_EQ(board->CountReturn(), 1);
}

TEST_F(ControllerTest, AFaceUpTileIsPassedToTheBoardWhichShakesIt) {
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
    EXPECT_EQ(board->TileTuto, std::vector<Tile*>{tiles[1]});

    // Once nothing is marked, every tile may be pressed.
    board->TileTuto.clear();
    PressTile(tiles[2]);
    EXPECT_EQ(board->CountReturn(), 2);
}

} // namespace
} // namespace ps
