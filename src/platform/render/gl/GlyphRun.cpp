/*
 * Walks a UTF-8 line, moving a pen by kerning and advance at the exact font size, and scales
 * whole-pixel atlas bitmaps to match. Quads point into the atlas's map, so they must be used
 * before it is wiped, recreated or destroyed.
 */
#include "platform/render/gl/GlyphRun.h"

#include "platform/text/FontService.h"
#include "platform/ui/Utf8.h"

#include <algorithm>
#include <cmath>

namespace ps {

int GlyphRun::RasterSize(float fontSize) {
    return std::clamp(static_cast<int>(std::lround(fontSize)), 4, 256);
}

float GlyphRun::Build(GlyphAtlas& atlas, FontStyle style, std::string_view utf8, float fontSize,
                      std::vector<Quad>& out) {
    FontService* fonts = atlas.Fonts();
    if (!fonts || !fonts->IsOpen() || fontSize <= 0) return 0;
    const int raster = RasterSize(fontSize);
    // Size 300 is rasterised at the clamp's 256, so k is 1.171875 and enlarges the bitmap to fit.
    const float k = fontSize / static_cast<float>(raster);
    float pen = 0;
    char32_t previous = 0;
    for (std::size_t offset = 0; offset < utf8.size();) {
        const char32_t c = Utf8::Next(utf8, offset);
        if (previous) pen += fonts->Kerning(style, previous, c, fontSize);
        previous = c;
        const GlyphAtlas::Glyph& g = atlas.Get(style, c, raster);
        if (g.drawable) {
            const float x0 = pen + static_cast<float>(g.left) * k;
            const float y0 = static_cast<float>(g.top) * k;
            out.push_back(
                {&g, x0, y0 - static_cast<float>(g.height) * k, x0 + static_cast<float>(g.width) * k, y0});
        }
        pen += fonts->Advance(style, c, fontSize);
    }
    return pen;
}

} // namespace ps
