#include "effects/Heal_Tile.h"

namespace ps {

// A heal never takes life, so the board never mistakes one for a fatal blow.
std::int32_t Heal_Tile::DMGDeal() {
    return 0;
}

void Heal_Tile::PlayEffectFinal(Player* thrower) {
    TileEffect::PlayEffectFinal(thrower);
    EditLifeOfTargets(CurrentActivation(), healParticules);
}

} // namespace ps
