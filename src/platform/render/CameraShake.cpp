/*
 * Lays a noise-driven offset over the camera's resting placement and takes it off again.
 * LateUpdate first returns to rest or records it, then lowers the stress, then applies a new
 * offset. Restore relies on the shaken placement saved at the end of that step to tell its own
 * change from someone else's.
 */
#include "platform/render/CameraShake.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/Noise.h"

#include <algorithm>
#include <cmath>

namespace ps {

void CameraShake::Awake() {
    seed = GetScene().GetEngine().GetRng().NextU32();
    CaptureRest();
}

void CameraShake::CaptureRest() {
    restPosition = GetTransform().LocalPosition();
    restRotation = GetTransform().LocalRotation();
}

void CameraShake::InduceStress(float amount) {
    stress = std::clamp(stress + amount, 0.0f, 1.0f);
}
void CameraShake::SetStress(float value) {
    stress = std::clamp(value, 0.0f, 1.0f);
}
float CameraShake::Shake() const {
    return std::pow(stress, exponent);
}

void CameraShake::Restore() {
    if (!applied) return;
    Transform& t = GetTransform();
    // Someone else placed the camera since we shook it: their placement is the new rest.
    if (t.LocalPosition() != shakenPosition || t.LocalRotation() != shakenRotation) CaptureRest();
    t.SetLocalPosition(restPosition);
    t.SetLocalRotation(restRotation);
    applied = false;
}

void CameraShake::LateUpdate() {
    // Back to rest first, so each frame's shake is an offset over the rest and never piles up.
    if (applied)
        Restore();
    else
        CaptureRest();

    const TimeState& time = GetScene().GetEngine().GetTime();
    const float dt = useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime;
    stress = std::max(0.0f, stress - decayPerSecond * dt);
    // With no stress left the transform stays at rest and applied stays false, so the next frame
    // records the rest afresh.
    if (stress <= 0) return;

    noiseTime += dt * frequency;
    // With exponent 2, a stress of 0.5 shakes at 0.25 of full strength.
    const float s = Shake();
    // The six channels share one time but use different seeds, so the axes do not move in step.
    auto channel = [this](std::uint32_t k) { return Noise::Gradient1D(noiseTime, seed + k * 7919u); };
    const Vec3 offset{maxOffset.x * s * channel(0), maxOffset.y * s * channel(1),
                      maxOffset.z * s * channel(2)};
    const Vec3 angles{maxRotation.x * s * channel(3), maxRotation.y * s * channel(4),
                      maxRotation.z * s * channel(5)};

    Transform& t = GetTransform();
    // The rest rotation turns the offset into the parent's space, so maxOffset runs along the
    // camera's own axes.
    t.SetLocalPosition(restPosition + restRotation * offset);
    t.SetLocalRotation(restRotation * math::Euler(angles));
    // Read back from the transform because Restore compares exactly, and must compare with what
    // the transform reports.
    shakenPosition = t.LocalPosition();
    shakenRotation = t.LocalRotation();
    applied = true;
}

void CameraShake::OnDisable() {
    Restore();
    // Dropping the stress as well means that switching the component on again does not resume an
    // old shake.
    stress = 0;
}

} // namespace ps
