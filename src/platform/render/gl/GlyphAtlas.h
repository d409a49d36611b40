#pragma once
// Glyphs rasterised by the font service, packed in rows into one single-channel texture that UI
// text and 3D text share (one texture: their quads batch together). Glyphs are keyed by face,
// pixel size and code point. When the texture is full it is wiped at the start of the next frame
// (BeginFrame) and refilled with what is drawn then; glyphs that do not fit in the meantime are
// skipped rather than drawn wrongly.
#include "platform/text/FontStyle.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace ps {

class FontService;

class GlyphAtlas {
  public:
    struct Glyph {
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        int width = 0, height = 0; // pixels at the rasterised size
        int left = 0, top = 0;     // from the pen on the baseline
        bool drawable = false;     // has ink and a place in the texture
    };

    explicit GlyphAtlas(std::shared_ptr<FontService> fonts, int size = 1024);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    bool Create();
    void Destroy();
    void BeginFrame();

    // The glyph at the rasterised size, rasterised and uploaded on first use. Code points the
    // face lacks show U+FFFD when it has one, else nothing.
    const Glyph& Get(FontStyle style, char32_t codePoint, int pixelSize);

    unsigned Texture() const { return texture; }
    int Size() const { return size; }
    int GlyphCount() const { return static_cast<int>(glyphs.size()); }
    int Wipes() const { return wipes; }
    // Something did not fit: the texture is wiped at the start of the next frame.
    bool Full() const { return full; }
    FontService* Fonts() const { return fonts.get(); }

  private:
    void Wipe();
    bool Place(int width, int height, int& x, int& y);

    std::shared_ptr<FontService> fonts;
    int size;
    unsigned texture = 0;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    int shelfX = 1, shelfY = 1, shelfHeight = 0;
    bool full = false;
    int wipes = 0;
    std::vector<std::uint8_t> framed; // a glyph and its blank frame, as uploaded
};

} // namespace ps
