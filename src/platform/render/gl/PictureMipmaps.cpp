/*
 * Shrinks RGBA pictures with integer arithmetic alone. Half makes one level from the one above it,
 * and LevelsBelow counts how often that can be repeated; both halve a side by the same rule, so
 * count and chain agree.
 */
#include "platform/render/gl/PictureMipmaps.h"

#include <algorithm>

namespace ps {

PngImage PictureMipmaps::Half(const PngImage& level) {
    PngImage half;
    half.width = std::max(level.width / 2, 1);
    half.height = std::max(level.height / 2, 1);
    half.rgba.resize(static_cast<std::size_t>(half.width) * half.height * 4);
    const auto at = [&](int x, int y) {
        return level.rgba.data() + (static_cast<std::size_t>(y) * level.width + x) * 4;
    };
    for (int y = 0; y < half.height; ++y) {
        // The clamps matter only for a side of 1, where both samples hit row 0.
        const int y0 = std::min(2 * y, level.height - 1), y1 = std::min(2 * y + 1, level.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int x0 = std::min(2 * x, level.width - 1), x1 = std::min(2 * x + 1, level.width - 1);
            const std::uint8_t *a = at(x0, y0), *b = at(x1, y0), *c = at(x0, y1), *d = at(x1, y1);
            std::uint8_t* out = half.rgba.data() + (static_cast<std::size_t>(y) * half.width + x) * 4;
            // Adding 2 rounds to nearest: 0, 0, 1, 1 gives (2 + 2) / 4 = 1.
            for (int i = 0; i < 4; ++i)
                out[i] = static_cast<std::uint8_t>((a[i] + b[i] + c[i] + d[i] + 2) / 4);
        }
    }
    return half;
}

int PictureMipmaps::LevelsBelow(int width, int height) {
    int levels = 0;
    while (width > 1 || height > 1) {
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
        ++levels;
    }
    return levels;
}

} // namespace ps
