#pragma once
// A little fighter summoned by a unit pair. It grows in where its path starts, walks the path
// towards the far tower by fraction of the path, strikes its target's tower once at the end and
// dies. Two units of different sides that touch (trigger volumes tagged "Unit") destroy each
// other without harming anybody; units of one side pass through each other.
//
// The side (Player::SpawnUnit) makes the unit, chooses its target and path (InitUnit), colours it
// (SetColor) and sets dmgUnit; it keeps the unit in its list until the unit reports its death.
#include "effects/stateUnit.h"
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

#include <cstdint>
#include <string_view>

namespace ps {

class Player;
class SceneObject;
class SplinePath;
class Animator;
class ParticleSystem;
class SkinnedMeshRenderer;

// A unit's content value (effects.json), declared once: the content reader fills it and the
// unit's template sets it.
struct UnitSettings {
    // Distance per second along the path; negated at set-up for units walking backwards.
    float speedCharacter = 2;
};

class Unit : public Component, public UnitSettings {
  public:
    static constexpr std::string_view UnitTag = "Unit";
    static constexpr float kGrowSeconds = 0.5f;

    stateUnit currentState = stateUnit::IDLE;

  private:
    Ref<Player> currentThrower;
    Ref<Player> currentTarget;

  public:
    Ref<SceneObject> model3D; // content: the visible model, scaled in at spawn
    Ref<Animator> anim;       // content: takes "Walk" (bool) and "Attack" (trigger)
    Prefab spawnPlayer;       // content: spawn burst when the target is the human side
    Prefab spawnOpponent;     // content: spawn burst when the target is another side

  private:
    Ref<SplinePath> currentSpline;
    float forwardMultiplicateur = 1; // which way along the path the unit faces
    float currentPos = 0;            // distance from the path's start
    float maxLength = 0;
    float currentRatioProgress = 0; // currentPos / maxLength

  public:
    std::int32_t dmgUnit = 0;             // life the strike takes (positive), set by the side
    Ref<ParticleSystem> dieEffect;        // content: a child until the unit dies
    Ref<SkinnedMeshRenderer> meshRendere; // content: the body that carries the side's colour

    Unit();
    ~Unit() override = 0;

    virtual void InitUnit(Player* thrower, Player* target, SplinePath* spline);
    virtual void MoveTo();
    virtual void Attack();

    void SetColor(MaterialRef material);
    // Death reported to the side (unless already dead), then DestroyUnitAlone.
    void DestroyUnit();
    // The death itself: die burst in the thrower's colour, a heavy pulse, the object removed.
    void DestroyUnitAlone();

    void Update() override;
    void OnTriggerEnter(SceneObject& other) override;

    // Read-only views (tests, traces, the developer options).
    Player* CurrentThrower() const;
    Player* CurrentTarget() const;
    SplinePath* CurrentSpline() const;
    float CurrentPos() const { return currentPos; }
    float MaxLength() const { return maxLength; }
    float CurrentRatioProgress() const { return currentRatioProgress; }
    float ForwardMultiplicateur() const { return forwardMultiplicateur; }

  private:
    // Puts the unit on its path at the current fraction, facing its way.
    void PlaceOnPath();
    void PlaySpawnBurst();
};

} // namespace ps
