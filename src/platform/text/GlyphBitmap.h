#pragma once
// One rasterised glyph: its coverage (one byte a pixel, rows from the top) and where it sits
// relative to the pen on the baseline, in pixels at the size it was rasterised at.
#include <cstdint>
#include <vector>

namespace ps {

struct GlyphBitmap {
    int width = 0; // 0 for blank glyphs (space)
    int height = 0;
    int left = 0; // from the pen position to the bitmap's left edge
    int top = 0;  // from the baseline up to the bitmap's top edge
    std::vector<std::uint8_t> coverage;
};

} // namespace ps
