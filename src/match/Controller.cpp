#include "match/Controller.h"

#include "match/BoardManager.h"
#include "match/GameManager.h"
#include "match/Tile.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace ps {

void Controller::Start() {
    gm = GameManager::Instance;
    boardM = BoardManager::instance;
    camMain = Camera::Main();
    GetScene().GetEngine().GetSystem<InputSystem>().SetPlayAreaHandler(this);
}

void Controller::OnDestroy() {
    InputSystem* input = GetScene().GetEngine().FindSystem<InputSystem>();
    if (input && input->PlayAreaHandler() == this) input->SetPlayAreaHandler(nullptr);
}

void Controller::OnPointerDown(Vec2 screenPixels) {
    GameManager* game = gm.Get();
    BoardManager* board = boardM.Get();
    if (!game || !board) return;
    if (game->CurrentGameState != GameState::IN_GAME || !game->IsYouTurn() || board->cantReturn ||
        board->DealingRound())
        return;

    // The camera fetched at start may have been replaced (a camera switched off and another on).
    if (!camMain) camMain = Camera::Main();
    Camera* camera = camMain.Get();
    if (!camera) return;

    ray = camera->ScreenPointToRay(screenPixels);
    hit = RaycastHit{};
    if (!Physics::Raycast(ray.Origin(), ray.Direction(), hit, Physics::Infinity, game->layerTile)) return;
    SceneObject* object = hit.object.Get();
    if (!object) return;
    // The collider may sit on the tile's turning model rather than on the tile object itself.
    Tile* tile = object->GetComponentInParent<Tile>();
    if (!tile) return;

    if (game->isTutorial && !board->canReturnTutoTile(tile)) return;
    board->Return(tile, true);
}

void Controller::OnDrag(Vec2 screenPixels) {
    (void)screenPixels;
}

void Controller::OnPointerUp(Vec2 screenPixels) {
    (void)screenPixels;
}

} // namespace ps
