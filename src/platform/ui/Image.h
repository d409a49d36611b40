#pragma once
// A coloured rectangle, optionally showing a sprite (by name; the renderer resolves it), that can
// be partly filled: horizontally or vertically from one edge, or radially round its centre
// (health bars, cooldown clocks). Hit tests use the whole rectangle, whatever the fill.
#include "platform/ui/Graphic.h"
#include "platform/ui/UIRect.h"

#include <string>

namespace ps {

class Image : public Graphic {
  public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal fills from Left or Right, Vertical from Bottom or Top, Radial360 starts at any of
    // the four; an origin that does not fit the method means the method's first one.
    enum class FillOrigin { Left, Right, Bottom, Top };

    std::string sprite; // empty: a plain colour
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true; // radial only
    // Keeps the sprite's proportions inside the rectangle (centred), when its aspect is known.
    bool preserveAspect = false;
    float spriteAspect = 0; // width / height of the sprite; 0 = unknown (the renderer may set it)

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount); // clamped to 0..1

    bool IsFilled() const { return type == Type::Filled; }
    // The origin actually used by the fill method.
    FillOrigin EffectiveOrigin() const;
    // Where the picture goes in local space (canvas units): the rectangle, letterboxed when the
    // aspect is preserved.
    UIRect DrawRect() const;
    // The visible part of DrawRect for horizontal and vertical fills (the full rectangle for
    // simple images and radial fills).
    UIRect FilledRect() const;
    // Radial fill: the angle where the fill starts (degrees, 0 = towards +x, counter-clockwise,
    // canvas y up) and the signed sweep (negative = clockwise).
    float RadialStartDegrees() const;
    float RadialSweepDegrees() const;

  private:
    float fillAmount = 1;
};

} // namespace ps
