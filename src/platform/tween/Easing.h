#pragma once
// Easing curves: the classic Penner set, each mapping progress t in [0, 1] to an eased fraction
// (0 at 0, 1 at 1; Back and Elastic overshoot in between). Content names curves by these names.
#include <optional>
#include <string_view>

namespace ps {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

class Easing {
  public:
    static float Evaluate(Ease ease, float t);
    // "OutBack" -> Ease::OutBack; nothing for an unknown name.
    static std::optional<Ease> Parse(std::string_view name);
    static std::string_view Name(Ease ease);
};

} // namespace ps
