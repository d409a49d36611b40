/*
 * Breaks a label's text into lines and places them in its rectangle. Layout measures with
 * BreakLines at one size, or at falling sizes under best fit, then aligns the resulting block and
 * converts each line's corner to screen pixels. The preferred sizes use the same line breaking at
 * fontSize, without best fit. Nothing is cached, so each call works from the current fields,
 * rectangle and font metrics.
 */
#include "platform/ui/Text.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/Utf8.h"

#include <algorithm>
#include <cmath>

namespace ps {
namespace {

constexpr float Slack = 1e-3f; // measuring error allowed when checking that a line fits

// Splits a word too long for a line between code points, greedily.
void BreakWord(std::string_view word, float size, float maxWidth, const FontMetrics& m,
               std::vector<std::string>& out, std::string& line) {
    std::size_t i = 0;
    while (i < word.size()) {
        std::size_t next = i;
        Utf8::Next(word, next);
        std::string candidate = line + std::string(word.substr(i, next - i));
        // An empty line takes its code point even if that is too wide; otherwise a narrow width
        // would loop forever.
        if (!line.empty() && m.TextWidth(candidate, size) > maxWidth + Slack) {
            out.push_back(std::move(line));
            line.clear();
            continue; // retry this code point on the new line
        }
        line = std::move(candidate);
        i = next;
    }
}

} // namespace

std::vector<std::string> Text::BreakLines(std::string_view text, float size, float maxWidth,
                                          const FontMetrics& m) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text.find('\n', start);
        std::string_view paragraph =
            text.substr(start, nl == std::string_view::npos ? text.npos : nl - start);
        // Text that fits keeps its spaces as they are; only the wrapping branch drops extra ones.
        if (maxWidth <= 0 || m.TextWidth(paragraph, size) <= maxWidth + Slack) {
            out.emplace_back(paragraph);
        } else {
            std::string line;
            std::size_t w = 0;
            while (w <= paragraph.size()) {
                std::size_t sp = paragraph.find(' ', w);
                if (sp == std::string_view::npos) sp = paragraph.size();
                std::string_view word = paragraph.substr(w, sp - w);
                w = sp + 1;
                if (word.empty()) continue;
                // With 10 units per character and a width of 50, "ab cde fghijkl" gives ab, cde,
                // fghij and kl: the first break is at a space, the last inside a word.
                std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
                if (m.TextWidth(candidate, size) <= maxWidth + Slack) {
                    line = std::move(candidate);
                } else if (m.TextWidth(word, size) <= maxWidth + Slack) {
                    if (!line.empty()) out.push_back(std::move(line));
                    line = std::string(word);
                } else {
                    if (!line.empty()) {
                        out.push_back(std::move(line));
                        line.clear();
                    }
                    BreakWord(word, size, maxWidth, m, out, line);
                }
            }
            // The last piece is still pending here. It may be empty, as for a paragraph of spaces,
            // and still takes up a line.
            out.push_back(std::move(line));
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return out;
}

const FontMetrics& Text::Metrics() const {
    return UISystem::Of(*this).Fonts();
}

TextLayout Text::Layout() const {
    return Layout(Metrics());
}

TextLayout Text::Layout(const FontMetrics& m) const {
    const RectTransform& rt = Rect();
    const UIRect r = rt.Rect();
    const float maxWidth = wrap ? std::max(r.size.x, 0.0f) : 0.0f;

    TextLayout out;
    std::vector<std::string> lines;
    // Each call overwrites lines and out, so the last size tried is the one laid out below.
    auto measure = [&](float size) {
        // A width of 0 would tell BreakLines not to wrap, so an empty rectangle passes a tiny
        // positive width.
        lines = BreakLines(text, size, wrap ? std::max(maxWidth, 1e-6f) : 0.0f, m);
        out.fontSize = size;
        out.lineHeight = m.LineHeight(size) * lineSpacing;
        out.size = {0, out.lineHeight * static_cast<float>(lines.size())};
        for (auto& l : lines)
            out.size.x = std::max(out.size.x, m.TextWidth(l, size));
        return out.size.x <= r.size.x + Slack && out.size.y <= r.size.y + Slack;
    };

    if (bestFit) {
        const float lo = std::min(bestFitMinSize, bestFitMaxSize);
        const float hi = std::max(bestFitMinSize, bestFitMaxSize);
        bool found = false;
        // Whole sizes from the largest down: the same steps a font rasteriser offers.
        for (float s = std::floor(hi); s >= lo - Slack; s -= 1)
            if (measure(s)) {
                found = true;
                break;
            }
        // Limits 10.5 and 12.8 try 12, then 11, then 10.5. If even that is too big, it is still
        // used, with fits false.
        out.fits = found || measure(lo);
    } else {
        out.fits = measure(fontSize);
    }

    // Depends on the enum's order, three per row: LowerCenter is 7, so 7 / 3 = 2 and 7 % 3 = 1.
    const int v = static_cast<int>(alignment) / 3; // 0 upper, 1 middle, 2 lower
    const int h = static_cast<int>(alignment) % 3; // 0 left, 1 centre, 2 right
    float top = r.Max().y;
    // In a rectangle 0..100 high, two lines of 20 start at 50 + 20 = 70 and the second at 50.
    if (v == 1) top = r.Center().y + out.size.y * 0.5f;
    if (v == 2) top = r.min.y + out.size.y;

    out.pixelFontSize = out.fontSize * rt.PixelScale().y;
    out.lines.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        TextLayout::Line line;
        line.width = m.TextWidth(lines[i], out.fontSize);
        float x = r.min.x;
        if (h == 1) x = r.Center().x - line.width * 0.5f;
        if (h == 2) x = r.Max().x - line.width;
        line.localTopLeft = {x, top - out.lineHeight * static_cast<float>(i)};
        line.screenTopLeft = rt.LocalToScreen(line.localTopLeft);
        // Moved out last, since the width above is measured from it.
        line.text = std::move(lines[i]);
        out.lines.push_back(std::move(line));
    }
    return out;
}

float Text::PreferredWidth() const {
    const FontMetrics& m = Metrics();
    float w = 0;
    for (auto& l : BreakLines(text, fontSize, 0, m))
        w = std::max(w, m.TextWidth(l, fontSize));
    return w;
}

float Text::PreferredHeight() const {
    const FontMetrics& m = Metrics();
    const float width = wrap ? Rect().Rect().size.x : 0.0f;
    // Empty text has no lines, so its height is 0.
    const auto lines = BreakLines(text, fontSize, wrap ? std::max(width, 1e-6f) : 0.0f, m);
    return m.LineHeight(fontSize) * lineSpacing * static_cast<float>(lines.size());
}

} // namespace ps
