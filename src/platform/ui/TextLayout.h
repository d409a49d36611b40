#pragma once
// A text laid out in its rectangle: the lines after wrapping, each placed by its top-left corner,
// both in the element's local space (canvas units, y up) and on the screen (pixels, y down).
#include "platform/core/MathTypes.h"

#include <string>
#include <vector>

namespace ps {

struct TextLayout {
    struct Line {
        std::string text;
        float width = 0; // canvas units
        Vec2 localTopLeft{0, 0};
        Vec2 screenTopLeft{0, 0};
    };
    float fontSize = 0;      // canvas units, after best fit
    float pixelFontSize = 0; // what the renderer rasterises at
    float lineHeight = 0;    // canvas units
    std::vector<Line> lines;
    Vec2 size{0, 0};  // width of the widest line, height of all lines
    bool fits = true; // every line within the rectangle's width and all within its height
};

} // namespace ps
