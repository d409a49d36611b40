#pragma once
// The UI's font metrics measured from the real bold face (the UI's own, see GlUiPass), used once
// a window exists (the headless build keeps FixedFontMetrics so its layouts are exact and
// repeatable).
#include "platform/ui/FontMetrics.h"

#include <memory>

namespace ps {

class FontService;

class TtfFontMetrics : public FontMetrics {
  public:
    explicit TtfFontMetrics(std::shared_ptr<FontService> fonts) : fonts(std::move(fonts)) {}

    float TextWidth(std::string_view utf8, float fontSize) const override;
    float LineHeight(float fontSize) const override;

  private:
    std::shared_ptr<FontService> fonts;
};

} // namespace ps
