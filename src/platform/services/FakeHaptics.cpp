/*
 * Each setter stores the new amplitude and records the change, even when the value is the same as
 * before. Kinds returns a copy, so it stays valid after Clear.
 */
#include "platform/services/FakeHaptics.h"

namespace ps {

void FakeHaptics::SetLightAmplitude(int amplitude) {
    lightAmplitude = amplitude;
    amplitudeChanges.push_back({HapticKind::LightImpact, amplitude});
}

void FakeHaptics::SetMediumAmplitude(int amplitude) {
    mediumAmplitude = amplitude;
    amplitudeChanges.push_back({HapticKind::MediumImpact, amplitude});
}

void FakeHaptics::SetHeavyAmplitude(int amplitude) {
    heavyAmplitude = amplitude;
    amplitudeChanges.push_back({HapticKind::HeavyImpact, amplitude});
}

std::vector<HapticKind> FakeHaptics::Kinds() const {
    std::vector<HapticKind> kinds;
    kinds.reserve(played.size());
    for (const Played& p : played)
        kinds.push_back(p.kind);
    return kinds;
}

// Empties the records only: the amplitudes stay as last set, and later haptics play at them.
void FakeHaptics::Clear() {
    played.clear();
    amplitudeChanges.clear();
}

} // namespace ps
