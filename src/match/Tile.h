#pragma once
// One tile of the board. The object carries a child, the model, which turns, lifts, shakes and
// shrinks; the tile's own effect copy and its emblem sit under the model and turn with it.
// The face shown follows the turn angle, not the state: face up at even multiples of 180 degrees.
#include "match/typeTiles.h"
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

#include <cstdint>
#include <string>

namespace ps {

class BoardManager;
class TilesManager;
class TileEffect;
class MeshRenderer;
class Player;
class SceneObject;

// A tile's content values (board.json), declared once: the content reader fills them and the
// tile template sets them whole.
struct TileSettings {
    Vec2 sizeTile{1, 1};     // footprint, x across columns, y across rows
    float speedTurn = 0.35f; // seconds of one turn
    std::int32_t indexMat = 2;
    std::int32_t indexMatBorder = 2;
    std::int32_t indexBackMat = 1;
};

class Tile : public Component, public TileSettings {
  public:
    enum class StateTile : std::int32_t {
        Visible = 0,  // face up and at rest
        Hide = 1,     // logically hidden and at rest
        Validate = 2, // never set
        Turning = 3,  // a turn is running
    };

  private:
    BoardManager* boardM = nullptr;
    TilesManager* tileM = nullptr;

  public:
    StateTile state = StateTile::Visible;
    Vec2 indexXY{0, 0}; // column, row
    typeTiles type = typeTiles::NoEffect;
    Ref<SceneObject> model;          // content: the turning child
    Ref<MeshRenderer> tilesRenderer; // content

  private:
    float currentRotValue = 0; // degrees about the model's local Z

  public:
    bool directDMG = false;
    Ref<TileEffect> effect;

  private:
    Vec3 initPositionTile{0, 0, 0};
    Tween tweenShakeTile;

  public:
    Prefab tutoParticules; // content

  private:
    Ref<SceneObject> currentTutoParticules;
    Tween tweenID;

  public:
    void InitEffect(const Prefab& effectTemplate, typeTiles _type);
    void InitTile(Vec2 _indexXY);
    void MoveOnBoard();
    void Return(StateTile stateToGO, bool direct, bool player);
    void Hide();
    void Vibrate();
    std::int32_t DMGDeal();
    void SetColor(bool player);
    void ActivateTile(Player* thrower, bool playEffect);
    void DestroyTile(float timeToDestroy);
    void SetTutorial(bool activate);

    float CurrentRotValue() const { return currentRotValue; }
    // Whether the face is up, from the turn angle.
    bool FaceUp() const;
    bool HasTutorialHighlight() const { return static_cast<bool>(currentTutoParticules); }
    bool IsShaking() const { return tweenShakeTile.IsActive(); }
    const Vec3& RestingPosition() const { return initPositionTile; }
    // The tile's text form in logs: its object's name and place.
    std::string ToString() const;

  private:
    void OnTurnDone(StateTile stateToGO, bool player);
    Tween tweenLift;
    Tween tweenTurn;
};

} // namespace ps
