#pragma once
// The browser build's haptics: the phone's vibration motor through the browser's Vibration API
// (where the browser has one; elsewhere nothing is felt). Every haptic is also logged and traced
// as on the desktop. The API has no strength, so an impact's amplitude sets how long it buzzes.
#include "platform/services/DesktopHaptics.h"

#include <vector>

namespace ps {

class VibrationHaptics final : public IHaptics {
  public:
    void Play(HapticKind kind) override;

    int LightAmplitude() const override { return record.LightAmplitude(); }
    int MediumAmplitude() const override { return record.MediumAmplitude(); }
    int HeavyAmplitude() const override { return record.HeavyAmplitude(); }
    void SetLightAmplitude(int amplitude) override { record.SetLightAmplitude(amplitude); }
    void SetMediumAmplitude(int amplitude) override { record.SetMediumAmplitude(amplitude); }
    void SetHeavyAmplitude(int amplitude) override { record.SetHeavyAmplitude(amplitude); }

    // The vibration pattern of a haptic: buzz, pause, buzz... in milliseconds.
    static std::vector<int> Pattern(HapticKind kind, int amplitude);

  private:
    DesktopHaptics record; // the log and the trace
};

} // namespace ps
