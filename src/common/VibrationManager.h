#pragma once
// The one door to haptic feedback: each Vibrate* plays the haptics service's preset, and only
// while the player's vibration setting is on. Medium impacts grow 15 stronger each time.
#include "platform/core/Component.h"

namespace ps {

class VibrationManager : public Component {
  public:
    // Records the service's amplitudes so ResetVibrations can bring them back.
    void Start() override;

    static void VibrateLight();
    static void VibrateMedium();
    static void VibrateHeavy();
    static void VibrateSuccess();
    static void VibrateWarning();
    static void VibrateFailure();
    static void VibrateSelection();
    static bool HapticsSupported() { return true; }
    static void ResetVibrations();

    static constexpr int MediumAmplitudeStep = 15;
    // The largest amplitude Android accepts; raising stops there instead of going past it.
    static constexpr int MaxAmplitude = 255;

    // Per thread, since every simulator thread runs a game of its own.
    static inline thread_local int mediumAmplitudeAtStart = 0;
    static inline thread_local int lightAmplitudeAtStart = 0;
    static inline thread_local int heavyAmplitudeAtStart = 0;

  private:
    // Nothing to restore until an instance has recorded the amplitudes.
    static inline thread_local bool amplitudesRecorded = false;
};

} // namespace ps
