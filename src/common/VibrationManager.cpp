/*
 * Plays haptic presets through the current haptics service, checking the player's vibration
 * setting on every request, so a changed setting counts from the next haptic. Medium impacts also
 * raise the service's medium amplitude, which lasts beyond the call. Start records the three
 * amplitudes, and ResetVibrations writes them back.
 */
#include "common/VibrationManager.h"

#include "common/UserConfig.h"
#include "platform/services/HapticsService.h"

#include <algorithm>

namespace ps {
namespace {
void PlayIfAllowed(HapticKind kind) {
    if (!UserConfig::Vibration()) return;
    HapticsService::Current().Play(kind);
}
} // namespace

// Run this before the first medium impact: it records whatever the service holds at that moment,
// raised amplitudes included.
void VibrationManager::Start() {
    IHaptics& haptics = HapticsService::Current();
    mediumAmplitudeAtStart = haptics.MediumAmplitude();
    lightAmplitudeAtStart = haptics.LightAmplitude();
    heavyAmplitudeAtStart = haptics.HeavyAmplitude();
    amplitudesRecorded = true;
}

void VibrationManager::VibrateLight() {
    PlayIfAllowed(HapticKind::LightImpact);
}

// The raise comes before the haptic, so the first one already plays 15 above the starting
// amplitude. From 230 the calls give 245, then 255, and stay there. With vibration off the
// amplitude does not grow either.
void VibrationManager::VibrateMedium() {
    if (!UserConfig::Vibration()) return;
    IHaptics& haptics = HapticsService::Current();
    // Nothing brings the amplitude back during a run, so it would pass the device's range
    // after a few dozen haptics: it stays at the top instead.
    haptics.SetMediumAmplitude(std::min(haptics.MediumAmplitude() + MediumAmplitudeStep, MaxAmplitude));
    haptics.Play(HapticKind::MediumImpact);
}

void VibrationManager::VibrateHeavy() {
    PlayIfAllowed(HapticKind::HeavyImpact);
}
void VibrationManager::VibrateSuccess() {
    PlayIfAllowed(HapticKind::Success);
}
void VibrationManager::VibrateWarning() {
    PlayIfAllowed(HapticKind::Warning);
}
void VibrationManager::VibrateFailure() {
    PlayIfAllowed(HapticKind::Failure);
}
void VibrationManager::VibrateSelection() {
    PlayIfAllowed(HapticKind::Selection);
}

// Without a recording the saved values are still 0, and writing them would set all three
// amplitudes to zero.
void VibrationManager::ResetVibrations() {
    if (!amplitudesRecorded) return;
    IHaptics& haptics = HapticsService::Current();
    haptics.SetMediumAmplitude(mediumAmplitudeAtStart);
    haptics.SetLightAmplitude(lightAmplitudeAtStart);
    haptics.SetHeavyAmplitude(heavyAmplitudeAtStart);
}

} // namespace ps
