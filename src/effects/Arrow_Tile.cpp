#include "effects/Arrow_Tile.h"

#include "common/VibrationManager.h"
#include "effects/ProjectileFlight.h"

namespace ps {

std::int32_t Arrow_Tile::DMGDeal() {
    return targets.empty() ? 0 : TileEffect::DMGDeal();
}

void Arrow_Tile::PlayEffectFinal(Player* thrower) {
    TileEffect::PlayEffectFinal(thrower);
    // No target ("NO Target" is logged by the first stage): nothing to throw at.
    if (!thrower || targets.empty()) return;
    ProjectileFlight::Launch(*thrower, CurrentActivation(), arrow, travelSpeed, /*facesItsWay=*/true,
                             [impact = effectDmg](const ProjectileFlight& flight) {
                                 VibrationManager::VibrateHeavy();
                                 EditLifeOfTargets(flight.launchedBy, impact);
                             });
}

} // namespace ps
