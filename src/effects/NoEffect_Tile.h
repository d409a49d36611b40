#pragma once
// The blank kind (also the lone tile of an odd board): a pair of it only logs.
#include "effects/TileEffect.h"

namespace ps {

class NoEffect_Tile : public TileEffect {
  public:
    void PlayEffect(Player* thrower, bool playEffectFinal) override;

  protected:
    // No base call: a blank pair gives no haptic pulse.
    void PlayEffectFinal(Player* thrower) override;
};

} // namespace ps
