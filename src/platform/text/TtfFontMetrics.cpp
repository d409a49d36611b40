#include "platform/text/TtfFontMetrics.h"

#include "platform/text/FontService.h"

namespace ps {

float TtfFontMetrics::TextWidth(std::string_view utf8, float fontSize) const {
    return fonts->TextWidth(FontStyle::Regular, utf8, fontSize);
}

float TtfFontMetrics::LineHeight(float fontSize) const {
    return fonts->LineHeight(FontStyle::Regular, fontSize);
}

} // namespace ps
