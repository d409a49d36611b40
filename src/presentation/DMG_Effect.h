#pragma once
// The floating number of a life change: pops up at the side's spell point, rises and fades,
// coloured for a loss or a gain, then removes its own object.
#include "match/LifeChangeDisplay.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

#include <cstdint>

namespace ps {

class TextMesh3D;

class DMG_Effect : public LifeChangeDisplay {
  public:
    Ref<TextMesh3D> textDMG; // content
    float delayAnim = 0;     // content: time base of the animation, seconds
    float hauteurMoveY = 0;  // content: how far the number rises
    Color colorDmg;          // content: a loss
    Color colorHeal;         // content: a gain, and 0

    void PlayEffect(std::int32_t dmg) override;
};

} // namespace ps
