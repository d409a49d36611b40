#pragma once
// Lightning: a lightning ball on the same arc as the fireball, with the same landing.
#include "effects/TileEffect.h"

namespace ps {

class Electric_Tile : public TileEffect {
  public:
    Prefab electricBall;     // content: the flying ball (a particle effect)
    Prefab effectparticules; // content: the impact burst on each target
    float travelSpeed = 1;   // content: despite its name, the seconds one flight lasts

    // A kind with no side to fly to launches nothing, so it foresees no blow either.
    std::int32_t DMGDeal() override;

  protected:
    void PlayEffectFinal(Player* thrower) override;
};

} // namespace ps
