#pragma once
// Font metrics without a font: every code point is half the font size wide and a line is
// 1.2 font sizes high. Layout in headless runs and tests is exact and repeatable with it.
#include "platform/ui/FontMetrics.h"

namespace ps {

class FixedFontMetrics : public FontMetrics {
  public:
    static constexpr float AdvancePerSize = 0.5f;
    static constexpr float LineHeightPerSize = 1.2f;

    float TextWidth(std::string_view utf8, float fontSize) const override;
    float LineHeight(float fontSize) const override;
};

} // namespace ps
