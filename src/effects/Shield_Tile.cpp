/*
 * Runs the base final stage, then adds one shield to each live target.
 */
#include "effects/Shield_Tile.h"

#include "match/Player.h"

namespace ps {

void Shield_Tile::PlayEffectFinal(Player* thrower) {
    TileEffect::PlayEffectFinal(thrower);
    for (Player* side : CurrentActivation().LiveTargets())
        side->AddShield(shield);
}

} // namespace ps
