/*
 * Measures text and draws glyphs with two SDL_ttf faces per style: one stays at ReferenceSize and
 * supplies the measurements, the other is resized on demand for Rasterize. Open finds the files,
 * opens the reference faces and stores their line metrics, so it has to succeed before the rest is
 * of use. Drawing faces are opened later, by the first Rasterize that needs them. Advance fills a
 * cache although it is const, so calls from several threads need a lock outside this class.
 */
#include "platform/text/FontService.h"

#include "platform/text/FontFinder.h"
#include "platform/ui/Utf8.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace ps {
namespace {
constexpr float Ref = static_cast<float>(FontService::ReferenceSize);
} // namespace

FontService::~FontService() {
    CloseAll();
}

// Runs from the destructor, at the start of Open and on its failures. Fonts are closed before
// TTF_Quit, and the cleared pointers and flag make a second call do nothing, which keeps one
// TTF_Quit for each successful TTF_Init.
void FontService::CloseAll() {
    for (int i = 0; i < 2; ++i) {
        if (raster[i]) TTF_CloseFont(raster[i]);
        if (reference[i]) TTF_CloseFont(reference[i]);
        raster[i] = reference[i] = nullptr;
        rasterSize[i] = 0;
    }
    if (ttfStarted) TTF_Quit();
    ttfStarted = false;
}

bool FontService::Open(std::string& error) {
    CloseAll();
    if (TTF_Init() != 0) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return false;
    }
    ttfStarted = true;
    files[0] = FontFinder::Find("DejaVu Sans");
    files[1] = FontFinder::Find("DejaVu Sans:bold");
    if (files[0].empty()) {
        error = "fontconfig finds no DejaVu Sans (install fonts-dejavu-core)";
        CloseAll();
        return false;
    }
    // Both slots then name the same file but still open it separately, so each handle is closed
    // once and later code needs no special case.
    if (files[1].empty()) files[1] = files[0];
    for (int i = 0; i < 2; ++i) {
        reference[i] = TTF_OpenFont(files[i].c_str(), ReferenceSize);
        if (!reference[i]) {
            error = "cannot open " + files[i] + ": " + TTF_GetError();
            CloseAll();
            return false;
        }
        TTF_SetFontKerning(reference[i], 1);
        referenceLineSkip[i] = static_cast<float>(TTF_FontLineSkip(reference[i]));
        referenceAscent[i] = static_cast<float>(TTF_FontAscent(reference[i]));
        // SDL_ttf gives the descent as a negative number below the baseline; a value of -15 is
        // stored as 15.
        referenceDescent[i] = static_cast<float>(-TTF_FontDescent(reference[i]));
    }
    return true;
}

// Looks the advance up at ReferenceSize, then scales it: 40 pixels at 64 becomes 40 * 16 / 64 = 10
// at size 16. A glyph that can't be measured is cached as 0, so it isn't asked for again.
float FontService::Advance(FontStyle style, char32_t codePoint, float size) const {
    const int i = Index(style);
    if (!reference[i]) return 0;
    auto it = advances[i].find(codePoint);
    if (it == advances[i].end()) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TTF_GlyphMetrics32(reference[i], codePoint, &minx, &maxx, &miny, &maxy, &advance) != 0)
            advance = 0;
        it = advances[i].emplace(codePoint, static_cast<float>(advance)).first;
    }
    return it->second * size / Ref;
}

float FontService::Kerning(FontStyle style, char32_t left, char32_t right, float size) const {
    const int i = Index(style);
    if (!reference[i]) return 0;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(reference[i], left, right)) * size / Ref;
}

// Sums the advances plus the kerning of each neighbouring pair; previous is 0 at the start because
// the first glyph has no left neighbour. The loop has no step of its own and ends only because
// Utf8::Next moves offset. A line break gets no special treatment, so pass one line at a time.
float FontService::TextWidth(FontStyle style, std::string_view utf8, float size) const {
    float width = 0;
    char32_t previous = 0;
    for (std::size_t offset = 0; offset < utf8.size();) {
        const char32_t c = Utf8::Next(utf8, offset);
        if (previous) width += Kerning(style, previous, c, size);
        width += Advance(style, c, size);
        previous = c;
    }
    return width;
}

float FontService::LineHeight(FontStyle style, float size) const {
    return referenceLineSkip[Index(style)] * size / Ref;
}
float FontService::Ascent(FontStyle style, float size) const {
    return referenceAscent[Index(style)] * size / Ref;
}
float FontService::Descent(FontStyle style, float size) const {
    return referenceDescent[Index(style)] * size / Ref;
}

bool FontService::HasGlyph(FontStyle style, char32_t codePoint) const {
    const int i = Index(style);
    return reference[i] && TTF_GlyphIsProvided32(reference[i], codePoint);
}

// Returns the style's single drawing face at the given size, so a later call with another size
// changes the face an earlier call returned. After a failed open or resize the slot is null with
// size 0, and the next call opens the file again.
_TTF_Font* FontService::Sized(FontStyle style, int pixelSize) {
    const int i = Index(style);
    if (!raster[i]) {
        raster[i] = TTF_OpenFont(files[i].c_str(), pixelSize);
        rasterSize[i] = raster[i] ? pixelSize : 0;
    } else if (rasterSize[i] != pixelSize) {
        // Drops SDL_ttf's glyph cache of the old size with it.
        rasterSize[i] = TTF_SetFontSize(raster[i], pixelSize) == 0 ? pixelSize : 0;
        if (!rasterSize[i]) {
            TTF_CloseFont(raster[i]);
            raster[i] = nullptr;
        }
    }
    return raster[i];
}

bool FontService::Rasterize(FontStyle style, char32_t codePoint, int pixelSize, GlyphBitmap& out) {
    out = GlyphBitmap{};
    if (!IsOpen() || pixelSize <= 0) return false;
    // A request above 512 is drawn at 512, so its bitmap is smaller than the size asked for.
    TTF_Font* font = Sized(style, std::clamp(pixelSize, 1, 512));
    if (!font || !TTF_GlyphIsProvided32(font, codePoint)) return false;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(font, codePoint, &minx, &maxx, &miny, &maxy, &advance);
    // Drawn in white because only the alpha channel is kept, as coverage; colour is not part of
    // the result.
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, codePoint, SDL_Color{255, 255, 255, 255});
    if (!surface) return true; // blank glyph (a space renders nothing)
    SDL_Surface* argb = surface;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        // The conversion made a separate surface, so the first one is released whether or not it
        // succeeded.
        SDL_FreeSurface(surface);
        if (!argb) return false;
    }
    SDL_LockSurface(argb);
    // SDL_ttf draws the glyph as a one-letter line: the pen starts at max(0, -minx) and the
    // baseline is at the font's ascent below the top. Crop to the pixels with ink.
    int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
    // Rows are pitch bytes apart, which can be more than width * 4, so the row is found in bytes.
    // Alpha is the top 8 bits of the 32-bit value.
    auto alpha = [&](int x, int y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        return static_cast<std::uint8_t>(row[x] >> 24);
    };
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x)
            if (alpha(x, y)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    // With no ink x1 is still -1, and the bitmap stays empty while the call still succeeds.
    if (x1 >= x0) {
        out.width = x1 - x0 + 1;
        out.height = y1 - y0 + 1;
        // With minx -2 the pen is at column 2, so ink from column 0 gives left = -2. With minx 3
        // the pen is at 0 and ink from column 3 gives left = 3.
        out.left = x0 - std::max(0, -minx);
        // An ascent of 30 with the first ink in row 8 gives top = 22.
        out.top = TTF_FontAscent(font) - y0;
        out.coverage.resize(static_cast<std::size_t>(out.width) * out.height);
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x)
                out.coverage[static_cast<std::size_t>(y) * out.width + x] = alpha(x0 + x, y0 + y);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return true;
}

} // namespace ps
