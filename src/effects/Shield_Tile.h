#pragma once
// A shield pair gives each target one shield charge; the side keeps the count and the bubble.
#include "effects/TileEffect.h"

namespace ps {

class Shield_Tile : public TileEffect {
  public:
    Prefab shield; // content: the bubble (carries a Shield) put around a side's tower

  protected:
    void PlayEffectFinal(Player* thrower) override;
};

} // namespace ps
