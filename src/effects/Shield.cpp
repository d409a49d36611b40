/*
 * Remembers the last charge count and, on Stop, removes its object after the particles' duration,
 * or with no delay without particles.
 */
#include "effects/Shield.h"

#include "platform/core/Prefab.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ParticleSystem.h"

namespace ps {

void Shield::SetShield(std::int32_t countShield) {
    countShown = countShield;
}

void Shield::Stop() {
    float fade = 0;
    if (ParticleSystem* particles = effectShield.Get()) {
        particles->Stop();
        fade = particles->Duration();
    }
    Destroy(&GameObject(), fade);
}

} // namespace ps
