#pragma once
// The game's fonts through SDL2_ttf: measurements for layout and glyph bitmaps for the renderer.
//
// Layout and drawing agree because both use the advances measured once at ReferenceSize and
// scaled linearly to the size asked for (hinting at each size would make a line a few pixels
// longer or shorter than it was laid out). Only the bitmaps are rasterised at the real size.
#include "platform/text/FontStyle.h"
#include "platform/text/GlyphBitmap.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

struct _TTF_Font; // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name for TTF_Font

namespace ps {

class FontService {
  public:
    static constexpr int ReferenceSize = 64;

    FontService() = default;
    ~FontService();
    FontService(const FontService&) = delete;
    FontService& operator=(const FontService&) = delete;

    // Finds DejaVu Sans and DejaVu Sans Bold with fontconfig and opens them. False with a reason
    // when a face is missing (the bold face falls back to the regular one).
    bool Open(std::string& error);
    bool IsOpen() const { return reference[0] != nullptr; }
    const std::string& File(FontStyle style) const { return files[Index(style)]; }

    // All in the units of `size` (pixels when size is a pixel size).
    float Advance(FontStyle style, char32_t codePoint, float size) const;
    float Kerning(FontStyle style, char32_t left, char32_t right, float size) const;
    float TextWidth(FontStyle style, std::string_view utf8, float size) const;
    float LineHeight(FontStyle style, float size) const;
    float Ascent(FontStyle style, float size) const;  // baseline below the line's top
    float Descent(FontStyle style, float size) const; // bottom of the line below the baseline

    // The glyph rasterised at `pixelSize`; false when the face has no such glyph (a blank one
    // still succeeds with an empty bitmap).
    bool Rasterize(FontStyle style, char32_t codePoint, int pixelSize, GlyphBitmap& out);
    bool HasGlyph(FontStyle style, char32_t codePoint) const;

  private:
    static int Index(FontStyle style) { return style == FontStyle::Bold ? 1 : 0; }
    _TTF_Font* Sized(FontStyle style, int pixelSize);
    void CloseAll();

    std::string files[2];
    _TTF_Font* reference[2] = {nullptr, nullptr};
    float referenceLineSkip[2] = {0, 0};
    float referenceAscent[2] = {0, 0};
    float referenceDescent[2] = {0, 0};
    mutable std::unordered_map<char32_t, float> advances[2]; // at ReferenceSize
    // One face per style for the bitmaps, set to the size asked for: the atlas keeps every
    // bitmap, so a face open per size (and SDL_ttf's glyph cache in each) would only hold
    // copies, about 4 MB of them over a game's animated sizes.
    _TTF_Font* raster[2] = {nullptr, nullptr};
    int rasterSize[2] = {0, 0};
    bool ttfStarted = false;
};

} // namespace ps
