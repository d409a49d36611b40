#pragma once
// How big text is, for layout and best fit. Sizes are in the caller's units (canvas units for UI
// text): metrics scale linearly with the font size. The headless build uses FixedFontMetrics;
// the window build plugs in one measured from the real font (UISystem::SetFontMetrics).
#include <string_view>

namespace ps {

class FontMetrics {
  public:
    virtual ~FontMetrics() = default;
    // Advance width of one line of UTF-8 text (no line breaks inside).
    virtual float TextWidth(std::string_view utf8, float fontSize) const = 0;
    // Distance from one line's top to the next one's.
    virtual float LineHeight(float fontSize) const = 0;
};

} // namespace ps
