#pragma once
// The desktop has no vibration motor: each haptic is written to the log (debug level) and to
// the trace, so bots, tests and players can still see what the phone would have felt.
#include "platform/services/IHaptics.h"

namespace ps {

class DesktopHaptics final : public IHaptics {
  public:
    // Mid-range strengths of the 1-255 scale, light to heavy well apart so traces read clearly.
    static constexpr int DefaultLightAmplitude = 60;
    static constexpr int DefaultMediumAmplitude = 120;
    static constexpr int DefaultHeavyAmplitude = 200;

    void Play(HapticKind kind) override;

    int LightAmplitude() const override { return lightAmplitude; }
    int MediumAmplitude() const override { return mediumAmplitude; }
    int HeavyAmplitude() const override { return heavyAmplitude; }
    void SetLightAmplitude(int amplitude) override { lightAmplitude = amplitude; }
    void SetMediumAmplitude(int amplitude) override { mediumAmplitude = amplitude; }
    void SetHeavyAmplitude(int amplitude) override { heavyAmplitude = amplitude; }

    // How many haptics this service has played.
    int PlayedCount() const { return playedCount; }

  private:
    int lightAmplitude = DefaultLightAmplitude;
    int mediumAmplitude = DefaultMediumAmplitude;
    int heavyAmplitude = DefaultHeavyAmplitude;
    int playedCount = 0;
};

} // namespace ps
