#pragma once
// Poison: a poison ball on the projectiles' arc. Its landing takes no life; it poisons each
// target for `turnPoison` of that side's own turns (the side counts them and loses the amount at
// the start of each, through any shield). A new poison replaces a running one.
#include "effects/TileEffect.h"

namespace ps {

class Poison_Tile : public TileEffect {
  public:
    std::int32_t turnPoison = 0; // content: how many of the target's turns the poison lasts
    Prefab poisonEffect;         // content: the lasting cloud on a poisoned side
    Prefab poisonEffectImpact;   // content: the burst where the ball lands
    Prefab poisonBall;           // content: the flying ball
    float travelSpeed = 1;       // content: despite its name, the seconds one flight lasts

    // A kind with no side to fly to launches nothing, so it foresees no blow either.
    std::int32_t DMGDeal() override;

  protected:
    void PlayEffectFinal(Player* thrower) override;
};

} // namespace ps
