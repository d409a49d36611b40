/*
 * Strikes within the final stage itself, with no projectile flight between.
 */
#include "effects/Bones_Tile.h"

namespace ps {

void Bones_Tile::PlayEffectFinal(Player* thrower) {
    TileEffect::PlayEffectFinal(thrower);
    EditLifeOfTargets(CurrentActivation(), effectDmg);
}

} // namespace ps
