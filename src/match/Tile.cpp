/*
 * Handles one tile of the board: it fits the effect and its materials onto the model, turns it
 * over, shakes or highlights it, and takes it away. InitEffect must run before InitTile, which
 * names the object after the type set there. Turns go through Return, which adds a half turn to
 * currentRotValue, and the animated ones end in OnTurnDone, where the final state is set and a
 * face-up tile gets its burst. Follow-up steps on the model hold a handle to it, since it may be
 * gone when a tween completes.
 */
#include "match/Tile.h"

#include "common/GameSounds.h"
#include "common/VibrationManager.h"
#include "effects/TileEffect.h"
#include "match/BoardManager.h"
#include "match/TilesManager.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"

#include <cmath>
#include <fmt/format.h>

namespace ps {

void Tile::InitEffect(const Prefab& effectTemplate, typeTiles _type) {
    SceneObject* m = model.Get();
    // Hung under the model when there is one, the effect turns, lifts and shrinks with it.
    Transform& parent = m ? m->GetTransform() : GetTransform();
    if (SceneObject* o =
            Instantiate(effectTemplate, GetTransform().Position(), GetTransform().Rotation(), &parent)) {
        effect = o->GetComponent<TileEffect>();
        if (TileEffect* e = effect.Get()) {
            e->Init();
            directDMG = e->directDMG;
            if (MeshRenderer* r = tilesRenderer.Get()) {
                std::vector<MaterialRef> mats = r->Materials();
                // The material list must reach the higher of the two slots: with both at 2, three
                // entries are needed, and a shorter list is grown to that.
                const int needed = std::max(indexMat, indexMatBorder) + 1;
                if (static_cast<int>(mats.size()) < needed) mats.resize(needed);
                if (indexMat >= 0) mats[indexMat] = e->matEffect;
                // With the default slots (2 and 2) only the face is painted.
                if (indexMatBorder >= 0 && indexMatBorder != indexMat)
                    mats[indexMatBorder] = e->matEffectBorder;
                r->SetMaterials(std::move(mats));
            }
        }
    }
    type = _type;
}

void Tile::InitTile(Vec2 _indexXY) {
    boardM = BoardManager::instance;
    tileM = TilesManager::instance;
    indexXY = _indexXY;
    state = StateTile::Visible;
    currentRotValue = 0;
    if (SceneObject* m = model.Get()) {
        initPositionTile = m->GetTransform().Position();
        // The resting place is recorded before the model is moved aside, from where MoveOnBoard
        // slides it back to local x 0. When the board has no preview, the Return below puts the
        // model straight back at the recorded place, face down.
        m->GetTransform().SetLocalPosition({10, 0, 0});
    }
    if (boardM && !boardM->PreviewStart) Return(StateTile::Hide, true, false);
    GameObject().name = fmt::format("Tile__{}", EnumName(type));
}

void Tile::MoveOnBoard() {
    if (SceneObject* m = model.Get()) Tweens::MoveLocalX(m->GetTransform(), 0, 0.5f).SetEase(Ease::OutQuad);
}

void Tile::Return(StateTile stateToGO, bool direct, bool player) {
    tweenShakeTile.Kill();
    // A turn started over a running one replaces it (a lone tile hidden while still turning).
    tweenLift.Kill();
    tweenTurn.Kill();
    SceneObject* m = model.Get();
    // A shake or lift cut short leaves the model off its place, so it is put back before the new
    // turn starts.
    if (m) m->GetTransform().SetPosition(initPositionTile);
    // The angle only grows: 0 is face up, 180 face down, 360 face up again. Each turn therefore
    // has a target of its own, half a turn past the previous one.
    currentRotValue += 180;
    if (direct) {
        if (m) m->GetTransform().SetLocalEulerAngles({0, 0, currentRotValue});
        state = stateToGO;
    } else {
        VibrationManager::VibrateMedium();
        // A board turning over tile after tile ripples instead of piling up.
        GameSounds::PlaySpaced(GameSounds::TileFlip, GameSounds::TickSpacing);
        state = StateTile::Turning;
        if (m) {
            Transform& t = m->GetTransform();
            const float half = speedTurn * 0.5f;
            Ref<SceneObject> modelRef = m;
            // The lift rises for half of speedTurn and sinks for the other half, so the tile is
            // back down as the turn ends: a turn of 0.4 lifts for 0.2 and lowers for 0.2.
            tweenLift = Tweens::MoveLocalY(t, 0.5f, half).OnComplete([this, modelRef, half] {
                VibrationManager::VibrateMedium();
                if (SceneObject* mm = modelRef.Get())
                    tweenLift = Tweens::MoveLocalY(mm->GetTransform(), 0, half);
            });
            tweenTurn = Tweens::RotateLocal(t, Vec3{0, 0, currentRotValue}, speedTurn)
                            .OnComplete([this, stateToGO, player] { OnTurnDone(stateToGO, player); });
        } else {
            // Without a model no tween would ever finish the turn, and the state would stay at
            // Turning.
            OnTurnDone(stateToGO, player);
        }
    }
    if (tutoParticules) SetTutorial(false);
}

void Tile::OnTurnDone(StateTile stateToGO, bool player) {
    state = stateToGO;
    if (!FaceUp()) return;
    if (TilesManager* tm = tileM ? tileM : TilesManager::instance) {
        const Prefab& burst = player ? tm->returnTilePlayer : tm->returnTileOpponent;
        if (burst) Instantiate(burst, GetTransform().Position(), nullptr);
    }
}

bool Tile::FaceUp() const {
    // Counts half turns from the angle, not from state: 180 gives 1, odd and face down; 360 gives
    // 2, even and face up.
    const long halfTurns = std::lround(currentRotValue / 180.0f);
    return halfTurns % 2 == 0;
}

void Tile::Hide() {
    Return(StateTile::Hide, false, false);
}

void Tile::Vibrate() {
    // Tiles in another state are left alone; a shake during a turn would reset the position that
    // the lift is moving.
    if (state != StateTile::Visible) return;
    VibrationManager::VibrateWarning();
    tweenShakeTile.Kill();
    SceneObject* m = model.Get();
    if (!m) return;
    m->GetTransform().SetPosition(initPositionTile);
    tweenShakeTile = Tweens::ShakePosition(m->GetTransform(), 0.5f, 0.025f, 10, 90, false, true);
}

std::int32_t Tile::DMGDeal() {
    TileEffect* e = effect.Get();
    return e ? e->DMGDeal() : 0;
}

void Tile::SetColor(bool player) {
    TilesManager* tm = tileM ? tileM : TilesManager::instance;
    MeshRenderer* r = tilesRenderer.Get();
    if (!tm || !r || indexBackMat < 0) return;
    std::vector<MaterialRef> mats = r->Materials();
    // The back's slot may lie past the end of the list, which is then grown to include it.
    if (static_cast<int>(mats.size()) <= indexBackMat) mats.resize(indexBackMat + 1);
    mats[indexBackMat] = player ? tm->matBackPlayer : tm->matBackOpponent;
    r->SetMaterials(std::move(mats));
}

void Tile::ActivateTile(Player* thrower, bool playEffect) {
    if (TileEffect* e = effect.Get()) e->PlayEffect(thrower, playEffect);
    DestroyTile(0);
}

void Tile::DestroyTile(float timeToDestroy) {
    // The tile leaves the board at once; timeToDestroy delays only the shrinking. Afterwards the
    // model is switched off, not destroyed.
    if (BoardManager* b = boardM ? boardM : BoardManager::instance) b->RemoveTile(this);
    SceneObject* m = model.Get();
    if (!m) return;
    Ref<SceneObject> modelRef = m;
    Tweens::Scale(m->GetTransform(), 0.0f, 0.25f)
        .SetEase(Ease::InBack)
        .SetDelay(timeToDestroy)
        .OnComplete([modelRef] {
            if (SceneObject* mm = modelRef.Get()) mm->SetActive(false);
        });
}

void Tile::SetTutorial(bool activate) {
    if (activate) {
        // Without a highlight template nothing could switch the pulse off again.
        if (!tutoParticules) return;
        currentTutoParticules = Instantiate(tutoParticules, GetTransform().Position(), &GetTransform());
        tweenID.Kill();
        // This pulse loops without end, so tweenID must be kept for the switch-off to stop it.
        tweenID = Tweens::Scale(GetTransform(), Vec3{1.1f, 1.1f, 1.1f}, 1).SetLoops(-1, LoopType::Yoyo);
        return;
    }
    // The live highlight is what marks the tile as highlighted: without one, the switch-off does
    // nothing, so Return may call it on any turn.
    SceneObject* highlight = currentTutoParticules.Get();
    if (!highlight) return;
    tweenID.Kill();
    Tweens::Scale(GetTransform(), Vec3{1, 1, 1}, 0.15f);
    Ref<SceneObject> h = highlight;
    Tweens::Scale(highlight->GetTransform(), 0.0f, 0.15f).OnComplete([h] {
        if (SceneObject* o = h.Get()) Destroy(o);
    });
    // The highlight is on its way out: a second switch-off has nothing left to do.
    currentTutoParticules.Reset();
}

std::string Tile::ToString() const {
    return fmt::format("{} ({}, {})", GameObject().name, static_cast<int>(indexXY.x),
                       static_cast<int>(indexXY.y));
}

} // namespace ps
