#pragma once
// Turns the player's touches on the play area into tile turns: a press during the human side's
// turn casts the main camera's ray through the touched pixel onto the tile layers and asks the
// board to turn the tile hit. Whether the tile may turn, and the pair check, are the board's.
//
// It is the scene's play-area pointer handler (InputSystem), registered before its first frame,
// so presses the UI does not take reach it.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/input/IPlayAreaPointerHandler.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Ray.h"

namespace ps {

class GameManager;
class BoardManager;
class Camera;

class Controller : public Component, public IPlayAreaPointerHandler {
  public:
    void Start() override;
    void OnDestroy() override;

    void OnPointerDown(Vec2 screenPixels) override;
    void OnDrag(Vec2 screenPixels);
    void OnPointerUp(Vec2 screenPixels) override;
    void OnPointerDrag(Vec2 screenPixels) override { OnDrag(screenPixels); }

    // The last press's ray and hit (for tests and the developer overlay).
    const Ray& LastRay() const { return ray; }
    const RaycastHit& LastHit() const { return hit; }

  private:
    Ref<GameManager> gm;
    Ref<BoardManager> boardM;
    Ref<Camera> camMain;
    RaycastHit hit;
    Ray ray;
};

} // namespace ps
