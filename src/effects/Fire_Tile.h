#pragma once
// Fire: a fireball flies from the thrower's tower along a high arc; on landing every target
// takes the (round-scaled) blow and shows the impact burst.
#include "effects/TileEffect.h"

namespace ps {

class Fire_Tile : public TileEffect {
  public:
    Prefab fireBall;         // content: the flying ball (a particle effect)
    Prefab effectparticules; // content: the impact burst on each target
    float travelSpeed = 1;   // content: despite its name, the seconds one flight lasts

    // A kind with no side to fly to launches nothing, so it foresees no blow either.
    std::int32_t DMGDeal() override;

  protected:
    void PlayEffectFinal(Player* thrower) override;
};

} // namespace ps
