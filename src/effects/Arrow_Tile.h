#pragma once
// Arrows: like the fireball, but the arrow turns to point along its arc as it flies. The ice
// kind uses this class too (an ice shard), with its own looks.
#include "effects/TileEffect.h"

namespace ps {

class Arrow_Tile : public TileEffect {
  public:
    Prefab effectDmg;      // content: the impact burst on each target
    Prefab arrow;          // content: the flying arrow (a particle effect)
    float travelSpeed = 1; // content: despite its name, the seconds one flight lasts

    // A kind with no side to fly to launches nothing, so it foresees no blow either.
    std::int32_t DMGDeal() override;

  protected:
    void PlayEffectFinal(Player* thrower) override;
};

} // namespace ps
