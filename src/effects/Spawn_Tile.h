#pragma once
// Unit kinds: each tile of a found pair asks the thrower to summon one unit, so a pair sends two,
// one on each side path. Each strikes its target's tower for the (round-scaled) amount.
#include "effects/TileEffect.h"

namespace ps {

class Spawn_Tile : public TileEffect {
  public:
    Prefab unitToSpawn; // content: the unit (an object carrying a Unit) this kind summons

    // Both tiles summon, the first also plays the base final stage (one medium pulse).
    void PlayEffect(Player* thrower, bool playEffectFinal) override;
    // The two units' strikes together (0 when there is nobody to walk to).
    std::int32_t DMGDeal() override;

  private:
    void TraceSpawn(Player* thrower) const;
};

} // namespace ps
