#include "platform/render/gl/GlyphAtlas.h"

#include "platform/render/gl/GlApi.h"
#include "platform/text/FontService.h"

#include <algorithm>
#include <vector>

namespace ps {
namespace {
constexpr int Padding = 1; // keeps linear filtering from bleeding neighbours in

// Bold takes bit 63, the size's low 16 bits start at bit 32 and the code point fills the low half:
// bold 'A' (0x41) at 24 pixels gives 0x8000001800000041.
std::uint64_t Key(FontStyle style, char32_t codePoint, int pixelSize) {
    return (static_cast<std::uint64_t>(style == FontStyle::Bold) << 63) |
           (static_cast<std::uint64_t>(pixelSize & 0xffff) << 32) | codePoint;
}
} // namespace

GlyphAtlas::GlyphAtlas(std::shared_ptr<FontService> fonts, int size) : fonts(std::move(fonts)), size(size) {}

GlyphAtlas::~GlyphAtlas() {
    Destroy();
}

bool GlyphAtlas::Create() {
    Destroy();
    gl::GenTextures(1, &texture);
    gl::BindTexture(GL_TEXTURE_2D, texture);
    std::vector<std::uint8_t> zeros(static_cast<std::size_t>(size) * size, 0);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, zeros.data());
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glyphs.clear();
    shelfX = shelfY = Padding;
    shelfHeight = 0;
    full = false;
    return texture != 0;
}

void GlyphAtlas::Destroy() {
    if (texture && gl::Loaded()) gl::DeleteTextures(1, &texture);
    texture = 0;
    glyphs.clear();
}

void GlyphAtlas::Wipe() {
    // The old pixels can stay: every glyph placed from now on clears its own rectangle and the
    // ring of padding round it, which is all that its quads ever sample.
    glyphs.clear();
    shelfX = shelfY = Padding;
    shelfHeight = 0;
    full = false;
    ++wipes;
}

void GlyphAtlas::BeginFrame() {
    if (full) Wipe();
}

bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
    if (width + 2 * Padding > size || height + 2 * Padding > size) return false;
    if (shelfX + width + Padding > size) {
        // The row is used up: at size 1024 with shelfX 1000, a width of 30 needs 1031, so the next
        // row starts below the tallest glyph of this one.
        shelfY += shelfHeight + Padding;
        shelfX = Padding;
        shelfHeight = 0;
    }
    if (shelfY + height + Padding > size) return false;
    x = shelfX;
    y = shelfY;
    shelfX += width + Padding;
    shelfHeight = std::max(shelfHeight, height);
    return true;
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(FontStyle style, char32_t codePoint, int pixelSize) {
    const std::uint64_t key = Key(style, codePoint, pixelSize);
    if (auto it = glyphs.find(key); it != glyphs.end()) return it->second;
    static const Glyph none{};
    if (full || !texture || !fonts || !fonts->IsOpen()) return none;

    Glyph g;
    GlyphBitmap bitmap;
    bool ok = fonts->Rasterize(style, codePoint, pixelSize, bitmap);
    if (!ok && codePoint != U'\uFFFD') ok = fonts->Rasterize(style, U'\uFFFD', pixelSize, bitmap);
    if (ok && bitmap.width > 0 && bitmap.height > 0) {
        int x = 0, y = 0;
        if (!Place(bitmap.width, bitmap.height, x, y)) {
            full = true;
            return none; // not remembered: it is placed after the wipe
        }
        // Text lands on fractional pixels, so linear filtering reads half a texel past the
        // glyph's edges: into the padding, which after a wipe still holds the ink of whatever
        // lay there before. Uploading the glyph framed in blank texels keeps those edges clean
        // (the frame only ever overlaps other glyphs' padding).
        const int framedWidth = bitmap.width + 2 * Padding;
        const int framedHeight = bitmap.height + 2 * Padding;
        framed.assign(static_cast<std::size_t>(framedWidth) * framedHeight, 0);
        for (int row = 0; row < bitmap.height; ++row)
            std::copy_n(bitmap.coverage.data() + static_cast<std::size_t>(row) * bitmap.width, bitmap.width,
                        framed.data() + static_cast<std::size_t>(row + Padding) * framedWidth + Padding);
        gl::BindTexture(GL_TEXTURE_2D, texture);
        gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl::TexSubImage2D(GL_TEXTURE_2D, 0, x - Padding, y - Padding, framedWidth, framedHeight, GL_RED,
                          GL_UNSIGNED_BYTE, framed.data());
        const float s = static_cast<float>(size);
        g = {x / s,
             y / s,
             (x + bitmap.width) / s,
             (y + bitmap.height) / s,
             bitmap.width,
             bitmap.height,
             bitmap.left,
             bitmap.top,
             true};
    }
    return glyphs.emplace(key, g).first->second;
}

} // namespace ps
