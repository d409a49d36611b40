#pragma once
// A text label: UTF-8 text at a font size in canvas units, coloured, aligned at one of nine
// anchors, wrapped at word boundaries to the rectangle's width (a word longer than a line is
// broken between code points) and, with best fit, shrunk or grown to the largest size between
// the limits at which it fits. Explicit "\n" starts a new line. Rich text is not interpreted.
#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/TextLayout.h"

#include <string>

namespace ps {

class FontMetrics;

class Text : public Graphic {
  public:
    std::string text;
    float fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1; // times the font's line height
    bool bestFit = false;
    float bestFitMinSize = 10;
    float bestFitMaxSize = 60;
    std::string font; // empty: the game's default font (the renderer resolves it)

    // Laid out with the UI system's font metrics.
    TextLayout Layout() const;
    TextLayout Layout(const FontMetrics& metrics) const;
    // Size the text would like without wrapping / when wrapped at the current width.
    float PreferredWidth() const;
    float PreferredHeight() const;

    // Lines of `text` at `size`, wrapped to `maxWidth` (no wrapping when maxWidth <= 0).
    static std::vector<std::string> BreakLines(std::string_view text, float size, float maxWidth,
                                               const FontMetrics& metrics);

  private:
    const FontMetrics& Metrics() const;
};

} // namespace ps
