/*
 * Summons one unit for each activated tile, whichever of the pair it is. PlayEffect lets the base
 * set the targets and scaled amount first, since the summoning and DMGDeal both read them.
 */
#include "effects/Spawn_Tile.h"

#include "common/GameSounds.h"
#include "effects/Unit.h"
#include "match/Player.h"
#include "platform/core/Trace.h"

namespace ps {

void Spawn_Tile::PlayEffect(Player* thrower, bool playEffectFinal) {
    TileEffect::PlayEffect(thrower, playEffectFinal);
    // No target ("NO Target" is logged by the first stage): nobody to walk to, nobody summoned.
    if (!thrower || targets.empty()) return;
    const std::vector<Player*> sides = CurrentActivation().LiveTargets();
    if (sides.empty()) return;
    // The list's growth is the sign that a unit was really added; without it there is no sound and
    // no trace.
    const std::size_t before = thrower->listUnit.size();
    // The amount is negative for damage while a unit's is positive: -2 in round 3 scales to -6 and
    // is passed as 6.
    thrower->SpawnUnit(unitToSpawn, sides, -valueToEditLife);
    if (thrower->listUnit.size() > before) {
        GameSounds::Play(GameSounds::UnitSpawn);
        TraceSpawn(thrower);
    }
}

std::int32_t Spawn_Tile::DMGDeal() {
    // With that same -6, the pair foresees -12.
    return targets.empty() ? 0 : 2 * valueToEditLife;
}

void Spawn_Tile::TraceSpawn(Player* thrower) const {
    if (!Trace::Enabled()) return;
    // Reads the last entry, so call this only once the list is known to have grown.
    const Unit* unit = thrower->listUnit.back().Get();
    const Player* target = unit ? unit->CurrentTarget() : nullptr;
    Trace::Record("unit_spawned", {{"kind", EnumName(type)},
                                   {"thrower", thrower->namePlayer},
                                   {"target", target ? target->namePlayer : std::string()},
                                   {"amount", unit ? unit->dmgUnit : 0}});
}

} // namespace ps
