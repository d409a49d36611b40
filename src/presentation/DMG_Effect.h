#pragma once
// The floating number of a life change: pops up at the side's spell point, rises and fades,
// coloured for a loss or a gain, then removes its own object.
#include "match/LifeChangeDisplay.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

#include <cstdint>

namespace ps {

class TextMesh3D;

// The floating number's content values (board.json), declared once: the content reader fills
// them and its template sets them whole.
struct DMG_EffectSettings {
    float delayAnim = 1.2f;                 // time base of the animation, seconds
    float hauteurMoveY = 1.2f;              // how far the number rises
    Color colorDmg = Color::Hex(0xF2542D);  // a loss
    Color colorHeal = Color::Hex(0x35D0BA); // a gain, and 0
};

class DMG_Effect : public LifeChangeDisplay, public DMG_EffectSettings {
  public:
    Ref<TextMesh3D> textDMG; // content

    void PlayEffect(std::int32_t dmg) override;
};

} // namespace ps
