#pragma once
// One line of text as atlas quads, for UI text and 3D text alike. Pen advances come from the
// font service's reference measurements scaled to the font size (so a line is exactly as wide
// as the layout measured it); the bitmaps come from the atlas at the nearest whole pixel size.
#include "platform/render/gl/GlyphAtlas.h"

#include <string_view>
#include <vector>

namespace ps {

class GlyphRun {
  public:
    struct Quad {
        const GlyphAtlas::Glyph* glyph;
        // Corners in units of the font size, x from the line's start, y up from the baseline.
        float x0, y0, x1, y1;
    };

    // The whole pixel size the glyphs of `fontSize` are rasterised at.
    static int RasterSize(float fontSize);
    // Appends the line's drawable glyphs to `out`; returns the line's advance width.
    static float Build(GlyphAtlas& atlas, FontStyle style, std::string_view utf8, float fontSize,
                       std::vector<Quad>& out);
};

} // namespace ps
