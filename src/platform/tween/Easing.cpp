/*
 * Computes easing curves from closed formulas and converts between Ease values and their names.
 * Evaluate picks the formula; the power curves share three helpers and the bounce curves are all
 * built from OutBounce. Progress is not clamped, so outside 0 to 1 a curve runs on by its formula
 * unless its case pins the ends. Parse and Name use the position in Names as the enum value, so
 * the two lists must keep the same order.
 */
#include "platform/tween/Easing.h"

#include <array>
#include <cmath>

namespace ps {
namespace {

constexpr float Pi = 3.14159265358979323846f;
// Sets how far the Back curves overshoot: with this value InBack dips to about -0.1 near t = 0.42.
constexpr float BackOvershoot = 1.70158f;
// Larger because each half of the curve is drawn at half height; the dip again comes to about
// -0.1.
constexpr float BackInOutOvershoot = BackOvershoot * 1.525f;
constexpr float ElasticPeriod = 2 * Pi / 3;         // a period of 0.3 of the curve
constexpr float ElasticInOutPeriod = 2 * Pi / 4.5f; // 0.45 over both halves

// Four parabolas, each shifted to its own lowest point and raised. They join at height 1: n equals
// d * d, so the first arc ends at 1, and the second ends at 0.25 + 0.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Needs n of at least 1; for 0 it would return t rather than 1.
float Power(float t, int n) {
    float r = t;
    for (int i = 1; i < n; ++i)
        r *= t;
    return r;
}

float InPower(float t, int n) {
    return Power(t, n);
}
// InPower turned about the point (0.5, 0.5): for n = 2, t = 0.5 gives 1 - 0.25 = 0.75.
float OutPower(float t, int n) {
    return 1 - Power(1 - t, n);
}
// For n = 3, t = 0.25 gives 4 * 0.015625 = 0.0625 and t = 0.75 gives 1 - 0.125 / 2 = 0.9375.
float InOutPower(float t, int n) {
    // Scaled so the two halves meet at (0.5, 0.5).
    return t < 0.5f ? Power(2, n - 1) * Power(t, n) : 1 - Power(-2 * t + 2, n) / 2;
}

constexpr std::array<std::string_view, 31> Names = {
    "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce",
};
// Catches a curve added to only one of the lists, but not two names swapped. InOutBounce has to
// stay the last enumerator for this to work.
static_assert(static_cast<int>(Ease::InOutBounce) + 1 == static_cast<int>(Names.size()));

} // namespace

float Easing::Evaluate(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine:
        return std::sin(t * Pi / 2);
    case Ease::InOutSine:
        return -(std::cos(Pi * t) - 1) / 2;
    case Ease::InQuad:
        return InPower(t, 2);
    case Ease::OutQuad:
        return OutPower(t, 2);
    case Ease::InOutQuad:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return InPower(t, 3);
    case Ease::OutCubic:
        return OutPower(t, 3);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuart:
        return InPower(t, 4);
    case Ease::OutQuart:
        return OutPower(t, 4);
    case Ease::InOutQuart:
        return InOutPower(t, 4);
    case Ease::InQuint:
        return InPower(t, 5);
    case Ease::OutQuint:
        return OutPower(t, 5);
    case Ease::InOutQuint:
        return InOutPower(t, 5);
    // The exponential curves never quite reach their ends on their own, so the ends are pinned.
    case Ease::InExpo:
        // Without the pin t = 0 would give 2^-10, about 0.001. The other end needs none, as 2^0 is
        // exactly 1.
        return t <= 0 ? 0 : std::exp2(10 * t - 10);
    case Ease::OutExpo:
        return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
        if (t <= 0) return 0;
        if (t >= 1) return 1;
        return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
    case Ease::InCirc:
        // fmax keeps a t slightly past 1 from taking the root of a negative number, which would
        // give NaN.
        return 1 - std::sqrt(std::fmax(0.0f, 1 - t * t));
    case Ease::OutCirc:
        return std::sqrt(std::fmax(0.0f, 1 - (t - 1) * (t - 1)));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(std::fmax(0.0f, 1 - 4 * t * t))) / 2
                        : (std::sqrt(std::fmax(0.0f, 1 - (-2 * t + 2) * (-2 * t + 2))) + 1) / 2;
    case Ease::InElastic:
        if (t <= 0) return 0;
        if (t >= 1) return 1;
        // The phase shift makes the sine -1 at t = 1, so the wave arrives at 1 without a jump
        // before the pin.
        return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * ElasticPeriod);
    case Ease::OutElastic:
        if (t <= 0) return 0;
        if (t >= 1) return 1;
        return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * ElasticPeriod) + 1;
    case Ease::InOutElastic:
        if (t <= 0) return 0;
        if (t >= 1) return 1;
        // At t = 0.5 the sine is -1 and the power 1, so both branches give 0.5.
        return t < 0.5f ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * ElasticInOutPeriod)) / 2
                        : std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * ElasticInOutPeriod) / 2 + 1;
    case Ease::InBack:
        return (BackOvershoot + 1) * t * t * t - BackOvershoot * t * t;
    case Ease::OutBack: {
        const float u = t - 1;
        return 1 + (BackOvershoot + 1) * u * u * u + BackOvershoot * u * u;
    }
    case Ease::InOutBack: {
        constexpr float c = BackInOutOvershoot;
        // Both halves reach 0.5 in the middle, whatever c is.
        if (t < 0.5f) return (4 * t * t) * ((c + 1) * 2 * t - c) / 2;
        const float u = 2 * t - 2;
        return (u * u * ((c + 1) * u + c) + 2) / 2;
    }
    case Ease::InBounce:
        return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enum, which is treated as linear.
    return t;
}

// The match is exact, including case: "outback" finds nothing.
std::optional<Ease> Easing::Parse(std::string_view name) {
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

std::string_view Easing::Name(Ease ease) {
    const auto i = static_cast<std::size_t>(ease);
    // A negative value turns into a huge index in the cast, so this one test covers both
    // directions.
    return i < Names.size() ? Names[i] : std::string_view{};
}

} // namespace ps
