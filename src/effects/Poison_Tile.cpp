/*
 * Throws a ball at the targets and poisons them when it comes down. PlayEffectFinal runs the base
 * stage, then gives the flight a copy of the activation and a landing callback that holds its own
 * prefabs and turn count. DMGDeal reads the target list that PlayEffect fills, so its answer
 * depends on an activation having run first.
 */
#include "effects/Poison_Tile.h"

#include "common/VibrationManager.h"
#include "effects/ProjectileFlight.h"
#include "match/Player.h"
#include "platform/core/Trace.h"

namespace ps {

std::int32_t Poison_Tile::DMGDeal() {
    // Before the first activation the list is still empty, so this returns 0 then too.
    return targets.empty() ? 0 : TileEffect::DMGDeal();
}

void Poison_Tile::PlayEffectFinal(Player* thrower) {
    TileEffect::PlayEffectFinal(thrower);
    // No target ("NO Target" is logged by the first stage): nothing to throw at.
    if (!thrower || targets.empty()) return;
    // The tile may be gone when the ball lands: the landing keeps its own copies.
    ProjectileFlight::Launch(*thrower, CurrentActivation(), poisonBall, travelSpeed, /*facesItsWay=*/false,
                             [impact = poisonEffectImpact, cloud = poisonEffect,
                              turns = turnPoison](const ProjectileFlight& flight) {
                                 VibrationManager::VibrateMedium();
                                 const TileEffect::Activation& a = flight.launchedBy;
                                 // One ball flies to one drawn side, yet each target that still
                                 // exists at landing is poisoned.
                                 for (Player* side : a.LiveTargets()) {
                                     side->PlayEffect(impact);
                                     side->PoisonPlayer(a.valueToEditLife, turns, cloud);
                                     if (Trace::Enabled()) {
                                         // The thrower may be gone by now; its name is then
                                         // recorded as empty.
                                         const Player* from = a.thrower.Get();
                                         Trace::Record("poison_set",
                                                       {{"target", side->namePlayer},
                                                        {"thrower", from ? from->namePlayer : std::string()},
                                                        {"amount", a.valueToEditLife},
                                                        {"turns", turns}});
                                     }
                                 }
                             });
}

} // namespace ps
