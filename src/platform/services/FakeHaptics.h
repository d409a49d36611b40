#pragma once
// Test fake: remembers every haptic played (with the amplitude it played at) and every
// amplitude change, in order.
#include "platform/services/IHaptics.h"

#include <vector>

namespace ps {

class FakeHaptics final : public IHaptics {
  public:
    struct Played {
        HapticKind kind;
        int amplitude; // AmplitudeOf(kind) at the moment it played
        bool operator==(const Played&) const = default;
    };
    struct AmplitudeChange {
        HapticKind impact; // LightImpact, MediumImpact or HeavyImpact
        int amplitude;
        bool operator==(const AmplitudeChange&) const = default;
    };

    FakeHaptics(int light = 50, int medium = 100, int heavy = 150)
        : lightAmplitude(light), mediumAmplitude(medium), heavyAmplitude(heavy) {}

    void Play(HapticKind kind) override { played.push_back({kind, AmplitudeOf(kind)}); }

    int LightAmplitude() const override { return lightAmplitude; }
    int MediumAmplitude() const override { return mediumAmplitude; }
    int HeavyAmplitude() const override { return heavyAmplitude; }
    void SetLightAmplitude(int amplitude) override;
    void SetMediumAmplitude(int amplitude) override;
    void SetHeavyAmplitude(int amplitude) override;

    // The kinds played, in order.
    std::vector<HapticKind> Kinds() const;
    void Clear();

    std::vector<Played> played;
    std::vector<AmplitudeChange> amplitudeChanges;

  private:
    int lightAmplitude;
    int mediumAmplitude;
    int heavyAmplitude;
};

} // namespace ps
