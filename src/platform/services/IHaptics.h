#pragma once
// The phone's haptic feedback: seven presets and an adjustable strength for each impact preset.
// Amplitudes are whole numbers; Android accepts 1 to 255.
#include <string_view>

namespace ps {

enum class HapticKind { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

std::string_view HapticKindName(HapticKind kind);

class IHaptics {
  public:
    virtual ~IHaptics() = default;

    virtual void Play(HapticKind kind) = 0;

    virtual int LightAmplitude() const = 0;
    virtual int MediumAmplitude() const = 0;
    virtual int HeavyAmplitude() const = 0;
    virtual void SetLightAmplitude(int amplitude) = 0;
    virtual void SetMediumAmplitude(int amplitude) = 0;
    virtual void SetHeavyAmplitude(int amplitude) = 0;

    // The amplitude an impact preset plays with; 0 for the presets whose strength is their own.
    int AmplitudeOf(HapticKind kind) const;
};

} // namespace ps
