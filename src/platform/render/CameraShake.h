#pragma once
// Shakes the camera it sits on. Hits add stress (0..1); the shake is stress^exponent times the
// largest offset and rotation, driven by smooth noise, and the stress falls back linearly.
// The shake is an offset over the camera's resting local placement: anything else that moves the
// camera in between frames moves the rest, and at zero stress the camera is put back exactly at
// rest.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

#include <cstdint>

namespace ps {

class CameraShake : public Component {
  public:
    Vec3 maxOffset{0.3f, 0.3f, 0.1f};   // local units at full stress
    Vec3 maxRotation{2.0f, 2.0f, 4.0f}; // degrees about local X, Y, Z at full stress
    float frequency = 20.0f;            // noise cycles per second
    float decayPerSecond = 1.0f;        // stress lost per second
    float exponent = 2.0f;              // stress -> shake curve
    bool useUnscaledTime = false;       // keep shaking through a paused game

    void InduceStress(float amount);
    void SetStress(float value);
    float Stress() const { return stress; }
    // stress^exponent: how strong the shake is now.
    float Shake() const;
    bool IsShaking() const { return applied; }
    const Vec3& RestLocalPosition() const { return restPosition; }
    const Quat& RestLocalRotation() const { return restRotation; }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    void CaptureRest();
    void Restore();

    float stress = 0;
    float noiseTime = 0;
    std::uint32_t seed = 0;
    bool applied = false; // an offset is on the transform now
    Vec3 restPosition{0};
    Quat restRotation{1, 0, 0, 0};
    Vec3 shakenPosition{0};
    Quat shakenRotation{1, 0, 0, 0};
};

} // namespace ps
