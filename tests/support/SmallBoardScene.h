#pragma once
// A small real match scene for touch and bot tests: a main camera looking down on a few tiles
// (box colliders on the "Tile" layer, a turning model child each), the real match controller,
// board and two sides, and the touch controller as the play area's handler. Nothing is stubbed;
// the lists of the board are filled by AddTile instead of a dealt round, and the test sets the
// game state and the side to play. On a TestWorld (store, haptics, log).
#include "match/BoardManager.h"
#include "match/Controller.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "match/Tile.h"
#include "platform/core/SceneObject.h"
#include "platform/input/HeadlessInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Layers.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenSpace.h"
#include "support/TestWorld.h"

#include <string>
#include <vector>

namespace ps::test {

struct SmallBoardScene : TestWorld {
    int tileLayer = -1;
    GameManager* gm = nullptr;
    BoardManager* board = nullptr;
    Player* human = nullptr;
    Player* computer = nullptr;
    Controller* controller = nullptr;
    std::vector<Tile*> tiles;

    // previewStart: tiles come face up (as in a round's preview) instead of hidden at once.
    explicit SmallBoardScene(std::uint64_t seed = 5, bool previewStart = false) : TestWorld(seed) {
        store->SetInt("KEY_IsTutorial", 1); // a normal match unless the test says otherwise
        tileLayer = Layers::Define("Tile");
        Scene& scene = engine.GetScene();

        SceneObject* cameraObject = scene.CreateObject("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->GetTransform().SetPosition({0, 10, -4});
        cameraObject->GetTransform().LookAt({0, 0, 0});
        cameraObject->AddComponent<Camera>();

        board = scene.CreateObject("Board")->AddComponent<BoardManager>();
        board->PreviewStart = previewStart;
        human = scene.CreateObject("Player")->AddComponent<Player>();
        computer = scene.CreateObject("Opponent")->AddComponent<Player>();
        computer->typePlayer = TypePlayer::Opponent_IA;

        SceneObject* gmObject = scene.CreateObject("GameManager");
        gmObject->SetActive(false);
        gm = gmObject->AddComponent<GameManager>();
        gm->layerTile = LayerMask::GetMask({"Tile"});
        gm->player = human;
        gm->opponents = computer;
        gm->lifePlayers = 100;
        gmObject->SetActive(true);

        controller = scene.CreateObject("Controller")->AddComponent<Controller>();
    }
    // A tile at (x, 0, z) in the board's lists, placed as the board places one.
    Tile* AddTile(float x, float z, typeTiles kind) {
        const int index = static_cast<int>(tiles.size());
        SceneObject* object = engine.GetScene().CreateObject("Tile" + std::to_string(index));
        object->SetLayer(tileLayer);
        object->GetTransform().SetPosition({x, 0, z});
        object->AddComponent<BoxCollider>(Vec3{0.9f, 0.2f, 0.9f});
        auto* tile = object->AddComponent<Tile>();
        tile->model = engine.GetScene().CreateObject("Model", &object->GetTransform());
        tile->type = kind;
        tile->speedTurn = 0.2f;
        board->listTiles.push_back(tile);
        board->listTilesAvailable.push_back(tile);
        tile->InitTile({x, z});
        tiles.push_back(tile);
        return tile;
    }
    // Runs the pending starts (the sides are set up, the controller registers) and opens the
    // human side's turn of a running match.
    void OpenHumanTurn() {
        Step(1);
        gm->CurrentGameState = GameState::IN_GAME;
        gm->currentPlayer = human;
    }

    void RunSeconds(float seconds) { Seconds(seconds); }
    Vec2 ScreenPointOf(const Vec3& world) const {
        const Vec3 p = ScreenSpace::WorldToScreen(world);
        return {p.x, p.y};
    }
    // A finger's tap at the pixel where the world point shows, delivered over the next frames.
    void Press(const Vec3& world) {
        engine.GetSystem<HeadlessInput>().Tap(ScreenPointOf(world));
        Step(3);
    }
    void PressTile(Tile* tile) { Press(tile->GetTransform().Position()); }
};

} // namespace ps::test
