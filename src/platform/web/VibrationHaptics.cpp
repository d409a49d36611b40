#include "platform/web/VibrationHaptics.h"

#include <emscripten.h>

#include <algorithm>
#include <vector>

namespace ps {
namespace {

// The body is JavaScript, which the C++ formatter would break.
// clang-format off
EM_JS(void, ps_web_vibrate, (const int* pattern, int count), {
    if (!navigator.vibrate) return;
    const steps = [];
    for (let i = 0; i < count; ++i) steps.push(HEAP32[(pattern >> 2) + i]);
    // Refused (no user gesture yet, or switched off by the user): nothing to do.
    try { navigator.vibrate(steps); } catch (e) {}
});
// clang-format on

} // namespace

std::vector<int> VibrationHaptics::Pattern(HapticKind kind, int amplitude) {
    switch (kind) {
    case HapticKind::Selection:
        return {8};
    case HapticKind::Success:
        return {20, 60, 30};
    case HapticKind::Warning:
        return {30, 80, 30};
    case HapticKind::Failure:
        return {40, 60, 40, 60, 40};
    case HapticKind::LightImpact:
    case HapticKind::MediumImpact:
    case HapticKind::HeavyImpact:
        // 1 to 255 felt as 6 to 40 ms.
        return {6 + std::clamp(amplitude, 1, 255) * 34 / 255};
    }
    return {};
}

void VibrationHaptics::Play(HapticKind kind) {
    record.Play(kind);
    const std::vector<int> pattern = Pattern(kind, AmplitudeOf(kind));
    ps_web_vibrate(pattern.data(), static_cast<int>(pattern.size()));
}

} // namespace ps
