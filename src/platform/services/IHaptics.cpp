/*
 * Names the haptic presets and picks the strength of the impact ones, asking the implementation's
 * virtual getters on each call so that nothing is cached here.
 */
#include "platform/services/IHaptics.h"

namespace ps {

std::string_view HapticKindName(HapticKind kind) {
    switch (kind) {
    case HapticKind::Selection:
        return "Selection";
    case HapticKind::Success:
        return "Success";
    case HapticKind::Warning:
        return "Warning";
    case HapticKind::Failure:
        return "Failure";
    case HapticKind::LightImpact:
        return "LightImpact";
    case HapticKind::MediumImpact:
        return "MediumImpact";
    case HapticKind::HeavyImpact:
        return "HeavyImpact";
    }
    return "Unknown";
}

int IHaptics::AmplitudeOf(HapticKind kind) const {
    switch (kind) {
    case HapticKind::LightImpact:
        return LightAmplitude();
    case HapticKind::MediumImpact:
        return MediumAmplitude();
    case HapticKind::HeavyImpact:
        return HeavyAmplitude();
    // Selection, Success, Warning and Failure land here; their 0 lies below Android's range, so it
    // is no amplitude to play.
    default:
        return 0;
    }
}

} // namespace ps
