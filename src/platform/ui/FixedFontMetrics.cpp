/*
 * Measures text by arithmetic alone: at size 20, three code points are 30 wide and a line is 24
 * high.
 */
#include "platform/ui/FixedFontMetrics.h"

#include "platform/ui/Utf8.h"

namespace ps {

float FixedFontMetrics::TextWidth(std::string_view utf8, float fontSize) const {
    return static_cast<float>(Utf8::CodePointCount(utf8)) * AdvancePerSize * fontSize;
}

float FixedFontMetrics::LineHeight(float fontSize) const {
    return LineHeightPerSize * fontSize;
}

} // namespace ps
