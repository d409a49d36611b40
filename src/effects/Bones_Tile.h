#pragma once
// Bones: an immediate blow on each target, scaled by the round like every loss.
#include "effects/TileEffect.h"

namespace ps {

class Bones_Tile : public TileEffect {
  public:
    Prefab effectDmg; // content: burst played on each side hit

  protected:
    void PlayEffectFinal(Player* thrower) override;
};

} // namespace ps
