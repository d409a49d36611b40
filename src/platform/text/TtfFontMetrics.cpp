/*
 * Forwards both measurements to the shared FontService with the style fixed to bold, so fonts must
 * not be null.
 */
#include "platform/text/TtfFontMetrics.h"

#include "platform/text/FontService.h"

namespace ps {

float TtfFontMetrics::TextWidth(std::string_view utf8, float fontSize) const {
    return fonts->TextWidth(FontStyle::Bold, utf8, fontSize);
}

float TtfFontMetrics::LineHeight(float fontSize) const {
    return fonts->LineHeight(FontStyle::Bold, fontSize);
}

} // namespace ps
