#pragma once
// The effect of a tile kind: what happens when a side finds a pair of that kind. The catalogue
// keeps one template per kind; each board tile carries its own copy (InitEffect of Tile).
//
// An activation runs in two stages. PlayEffect (both tiles of the pair) works out the targets and
// the amount; then the first tile plays the kind's final stage (PlayEffectFinal) and the second
// tile's copy removes itself. Kinds override PlayEffectFinal, and PlayEffect/DMGDeal where their
// rule differs, always running the base first.
//
// A tile's copy dies with its board (the next round destroys it), yet a final stage may land
// much later: a projectile in flight, a walking unit, a poison counting turns. Such a later
// landing keeps an Activation (by value: the targets as handles, the amount already scaled by the
// round at launch) and never a pointer to the copy that launched it.
#include "effects/TargetType.h"
#include "match/typeTiles.h"
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ps {

class Player;

class TileEffect : public Component {
  public:
    // Everything a landing needs, copied out of the activation that launched it.
    struct Activation {
        typeTiles type = typeTiles::NoEffect;
        Ref<Player> thrower;
        std::vector<Ref<Player>> targets; // in the order of the match's sides
        std::int32_t valueToEditLife = 0; // already scaled by the round of the launch
        std::int32_t manche = 1;          // the round of the launch

        // The targets that still exist, in order.
        std::vector<Player*> LiveTargets() const;
    };

    typeTiles type = typeTiles::NoEffect; // content
    TargetType target = TargetType::None; // content
    MaterialRef matEffect;                // content: face material of the tile
    MaterialRef matEffectBorder;          // content: border material of the tile
    Prefab modelEffect;                   // content: the emblem shown on the face
    std::string spriteEffect;             // content: the kind's icon, shown by the effect preview
    // content: the life change lands during the activation (false: it lands later, in flight or
    // on foot). The tile copies it and the board reads it to foresee a fatal blow.
    bool directDMG = false;

  protected:
    std::vector<Ref<Player>> targets; // of the current activation

  public:
    // content: negative takes life, positive gives life (poison: see its kind).
    std::int32_t amountToEdit = 0;

  protected:
    std::int32_t valueToEditLife = 0; // of the current activation

  public:
    // The damage rule: a negative amount (life taken) grows with the round number; zero and
    // positive amounts never do.
    static std::int32_t ScaledAmount(std::int32_t amount, std::int32_t manche);

    // Right after the tile takes its copy: adds the emblem under the effect's object.
    void Init();

    // First stage, for both tiles of a found pair; `playEffectFinal` is true for the first tile.
    virtual void PlayEffect(Player* thrower, bool playEffectFinal);

  protected:
    // Final stage, first tile only: one medium haptic pulse; the kinds add their work.
    virtual void PlayEffectFinal(Player* thrower);

  public:
    // The life change this activation will cause (the board foresees fatal blows with it).
    virtual std::int32_t DMGDeal();

    // Removes the effect's object, its emblem with it.
    void DestroyTile();

    // This activation as a value a later landing can keep.
    Activation CurrentActivation() const;

    // Read-only views (tests, previews, the developer options).
    const std::vector<Ref<Player>>& Targets() const { return targets; }
    std::int32_t ValueToEditLife() const { return valueToEditLife; }

  protected:
    // The landing of heal, bones and the projectiles: each live target in list order takes the
    // change, then shows the burst, before the next target begins.
    static void EditLifeOfTargets(const Activation& activation, const Prefab& burst);

  private:
    void SetTarget(Player* thrower);
    void TraceActivation(bool playEffectFinal) const;

    Ref<Player> activationThrower;
    std::int32_t activationManche = 1;
};

} // namespace ps
