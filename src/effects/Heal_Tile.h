#pragma once
// Healing: each target gains the configured amount at once (never scaled by the round), and the
// heal burst plays on it. Never counted as a blow when the board foresees a fatal one.
#include "effects/TileEffect.h"

namespace ps {

class Heal_Tile : public TileEffect {
  public:
    Prefab healParticules; // content: burst played on each healed side

    std::int32_t DMGDeal() override;

  protected:
    void PlayEffectFinal(Player* thrower) override;
};

} // namespace ps
