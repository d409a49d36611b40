#include "effects/Unit.h"

#include "common/GameSounds.h"
#include "common/VibrationManager.h"
#include "match/Player.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SplinePath.h"
#include "platform/tween/Tweens.h"

#include <glm/geometric.hpp>

namespace ps {

namespace {

std::string SideName(const Player* side) {
    return side ? side->namePlayer : std::string();
}

} // namespace

Unit::Unit() {
    PS_INVOCABLE(MoveTo);
}

Unit::~Unit() = default;

Player* Unit::CurrentThrower() const {
    return currentThrower.Get();
}
Player* Unit::CurrentTarget() const {
    return currentTarget.Get();
}
SplinePath* Unit::CurrentSpline() const {
    return currentSpline.Get();
}

void Unit::InitUnit(Player* thrower, Player* target, SplinePath* spline) {
    currentThrower = thrower;
    currentTarget = target;
    currentState = stateUnit::IDLE;
    Vec3 fullScale{1, 1, 1};
    if (SceneObject* model = model3D.Get()) {
        fullScale = model->GetTransform().LocalScale();
        model->GetTransform().SetLocalScale(Vec3{0, 0, 0});
    }
    currentSpline = spline;
    // Without a path the unit cannot walk: its first step finds no fraction and it strikes at
    // once, so the blow the board may be waiting for still lands.
    if (!spline) Log::Error("InitUnit: {} has no path to walk", GameObject().name);
    maxLength = spline ? spline->Length() : 0.0f;

    float start = 0;
    if (thrower && thrower->IsHuman()) {
        forwardMultiplicateur = 1;
    } else {
        start = maxLength;
        speedCharacter = -speedCharacter;
        forwardMultiplicateur = -1;
    }
    currentPos = start;
    currentRatioProgress = currentPos / maxLength;
    PlaceOnPath();
    PlaySpawnBurst();

    if (SceneObject* model = model3D.Get())
        Tweens::Scale(model->GetTransform(), fullScale, kGrowSeconds).SetEase(Ease::OutBack).SetLink(model);
    Invoke("MoveTo", 0);
}

void Unit::MoveTo() {
    // Only a unit that has just grown in starts walking; a dead one stays dead.
    if (currentState != stateUnit::IDLE) return;
    currentState = stateUnit::Move;
    if (Animator* a = anim.Get()) a->SetBool("Walk", true);
}

void Unit::Update() {
    if (currentState != stateUnit::Move) return;
    currentPos += speedCharacter * Time::DeltaTime();
    currentRatioProgress = currentPos / maxLength;
    // Written so that a fraction that is not a number strikes too; exactly 0 or 1 still walks.
    if (!(currentRatioProgress >= 0.0f && currentRatioProgress <= 1.0f)) {
        Attack();
        return;
    }
    PlaceOnPath();
}

void Unit::PlaceOnPath() {
    const SplinePath* spline = currentSpline.Get();
    if (!spline || !(currentRatioProgress >= 0.0f && currentRatioProgress <= 1.0f)) return;
    const Vec3 forward = forwardMultiplicateur * spline->GetForwardAtFraction(currentRatioProgress);
    Transform& t = GetTransform();
    if (glm::dot(forward, forward) > 0)
        t.SetPositionAndRotation(spline->GetPositionAtFraction(currentRatioProgress),
                                 math::LookRotation(forward));
    else
        t.SetPosition(spline->GetPositionAtFraction(currentRatioProgress));
}

void Unit::PlaySpawnBurst() {
    const Vec3 at = GetTransform().Position();
    const Player* target = currentTarget.Get();
    const bool towardsHuman = target && target->IsHuman();
    // Either burst takes the rotation of the one played towards the human side.
    SceneObject* playerBurst = spawnPlayer ? Instantiate(spawnPlayer, at, nullptr) : nullptr;
    if (towardsHuman) return;
    Quat rotation{1, 0, 0, 0};
    if (playerBurst) {
        rotation = playerBurst->GetTransform().Rotation();
        playerBurst->SetActive(false);
        Destroy(playerBurst);
    }
    if (spawnOpponent) Instantiate(spawnOpponent, at, rotation, nullptr);
}

void Unit::Attack() {
    currentState = stateUnit::Attack;
    if (Animator* a = anim.Get()) a->SetTrigger("Attack");
    Player* target = currentTarget.Get();
    if (Trace::Enabled())
        Trace::Record(
            "unit_struck",
            {{"thrower", SideName(currentThrower.Get())}, {"target", SideName(target)}, {"amount", dmgUnit}});
    // A side that has already lost takes nothing (its own rule); the unit dies all the same.
    if (target) target->EditLife(-dmgUnit, false);
    DestroyUnit();
}

void Unit::SetColor(MaterialRef material) {
    if (SkinnedMeshRenderer* r = meshRendere.Get()) r->SetSharedMaterial(std::move(material));
}

void Unit::DestroyUnit() {
    if (currentState == stateUnit::Dead) return;
    if (Player* thrower = currentThrower.Get()) thrower->RemoveUnit(this);
    DestroyUnitAlone();
}

void Unit::DestroyUnitAlone() {
    currentState = stateUnit::Dead;
    if (ParticleSystem* burst = dieEffect.Get()) {
        SceneObject& o = burst->GameObject();
        o.GetTransform().SetParent(nullptr, true);
        o.SetActive(true);
        if (const Player* thrower = currentThrower.Get()) burst->SetStartColor(thrower->color_Player);
        burst->Play();
        // It outlives the unit; once played out it goes too.
        if (burst->settings.stopAction != ParticleStopAction::Destroy)
            Destroy(&o, burst->Duration() + burst->settings.startLifetime.max);
    }
    dieEffect.Reset();
    VibrationManager::VibrateHeavy();
    GameSounds::Play(GameSounds::UnitStrike);
    Destroy(&GameObject());
}

void Unit::OnTriggerEnter(SceneObject& other) {
    if (currentState == stateUnit::Dead || !other.CompareTag(UnitTag)) return;
    Unit* enemy = other.GetComponent<Unit>();
    if (!enemy) enemy = other.GetComponentInParent<Unit>();
    if (!enemy || enemy == this || enemy->currentState == stateUnit::Dead) return;
    // Units of one side pass through each other.
    if (enemy->currentThrower.Get() == currentThrower.Get()) return;
    if (Trace::Enabled())
        Trace::Record("units_destroyed", {{"thrower", SideName(currentThrower.Get())},
                                          {"enemy", SideName(enemy->currentThrower.Get())}});
    DestroyUnit();
    enemy->DestroyUnit();
}

} // namespace ps
