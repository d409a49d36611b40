/*
 * Spawns, moves and retires billboard particles on the CPU. Play arms a cycle; LateUpdate hands
 * the frame's time to Simulate, which ages and moves the existing particles, drops the expired
 * ones, then emits the burst and what the rate owes through EmitOne. A new particle therefore
 * starts at age 0 and first moves in the next step. The playing flag governs emission alone, while
 * hasPlayed remembers that a stop action is still due.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace ps {

Prefab ParticleSystem::MakePrefab(const std::string& name, const ParticleSettings& settings) {
    return Prefab(name, [name, settings](Scene& scene) {
        SceneObject* o = scene.CreateObject(name);
        o->AddComponent<ParticleSystem>(settings);
        return o;
    });
}

void ParticleSystem::Awake() {
    particles.reserve(static_cast<size_t>(std::max(settings.maxParticles, 0)));
}

void ParticleSystem::OnEnable() {
    // Also when a pooled or finished effect is switched on again.
    if (settings.playOnAwake) Play();
}

void ParticleSystem::Play() {
    playing = true;
    hasPlayed = true;
    burstPending = true;
    cycleTime = 0;
    emitCarry = 0;
}

// hasPlayed stays set, so the stop action still follows once no particle is left.
void ParticleSystem::Stop(bool stopEmittingOnly) {
    playing = false;
    burstPending = false;
    if (!stopEmittingOnly) Clear();
}

void ParticleSystem::Clear() {
    particles.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        EmitOne();
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles.size()) >= settings.maxParticles) return;
    Rng& rng = GetScene().GetEngine().GetRng();
    // A range with equal ends takes no random number, so widening one shifts the sequence for the
    // draws after it.
    auto draw = [&rng](const FloatRange& r) { return r.min == r.max ? r.min : rng.Range(r.min, r.max); };

    Vec3 position{0}, direction{0, 0, 1};
    switch (settings.shape) {
    case ParticleShape::Point:
        direction = rng.OnUnitSphere();
        break;
    case ParticleShape::Sphere:
        direction = rng.OnUnitSphere();
        position = direction * settings.shapeRadius * rng.Value();
        break;
    case ParticleShape::Hemisphere:
        direction = rng.OnUnitSphere();
        direction.z = std::fabs(direction.z);
        position = direction * settings.shapeRadius * rng.Value();
        break;
    case ParticleShape::Cone: {
        // One disc point sets both place and slope: with coneAngle 25 the rim leaves at 25
        // degrees, and half way out at about 13. The clamp stays clear of 90, where the tangent
        // has no finite value.
        const Vec2 disc = rng.InsideUnitCircle();
        position = Vec3(disc * settings.shapeRadius, 0);
        // Spread proportional to the distance from the axis, as if from the cone's apex.
        const float spread = std::tan(std::clamp(settings.coneAngle, 0.0f, 89.0f) * math::Deg2Rad);
        direction = glm::normalize(Vec3(disc * spread, 1.0f));
        break;
    }
    }

    const float speed = draw(settings.startSpeed);
    Vec3 velocity = direction * speed;
    if (settings.worldSpace) {
        const Transform& t = GetTransform();
        position = t.TransformPoint(position);
        // Rotated but not scaled, so the object's scale leaves startSpeed unchanged.
        velocity = t.Rotation() * velocity;
    }
    const float size = draw(settings.startSize);
    // Keeps the age / lifetime division in Simulate away from zero.
    const float lifetime = std::max(draw(settings.startLifetime), 1e-4f);
    particles.push_back(
        {position, velocity, size, settings.startColor, size, settings.startColor, 0, lifetime});
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0) dt = 0;
    // Age and move the particles already out.
    const Vec3 gravity{0, -9.81f * settings.gravityModifier, 0};
    // With drag 2 a step of 0.1 s keeps 0.8 of the speed; past 0.5 s the floor stops the velocity
    // from reversing.
    const float keep = settings.drag > 0 ? std::max(0.0f, 1.0f - settings.drag * dt) : 1.0f;
    for (Particle& p : particles) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        const float t = math::Clamp01(p.age / p.lifetime);
        p.size = p.startSize * math::Lerp(1.0f, settings.endSize, t);
        p.color = p.startColor;
        const Color fade = Lerp(Color::White(), settings.endColor, t);
        p.color.r *= fade.r;
        p.color.g *= fade.g;
        p.color.b *= fade.b;
        p.color.a *= fade.a;
    }
    // Done before emitting, so the places freed here are available under maxParticles at once.
    particles.erase(std::remove_if(particles.begin(), particles.end(),
                                   [](const Particle& p) { return p.age >= p.lifetime; }),
                    particles.end());

    if (!playing) return;
    if (burstPending) {
        burstPending = false;
        Emit(settings.burstCount);
    }
    // Cycles that end inside this step: emit what the rate owes up to the end, then loop or stop.
    float remaining = dt;
    // Duration 1, rate 8, cycleTime 0.75 and dt 0.5, looping: the first pass emits 2 and a burst,
    // the second emits 2 and leaves cycleTime at 0.25.
    while (playing && remaining > 0) {
        const float left = std::max(settings.duration - cycleTime, 0.0f);
        const bool endsCycle = remaining >= left;
        const float step = endsCycle ? left : remaining;
        emitCarry += settings.emissionRate * step;
        const int whole = static_cast<int>(emitCarry);
        emitCarry -= static_cast<float>(whole);
        Emit(whole);
        cycleTime = endsCycle ? settings.duration : cycleTime + step;
        remaining -= step;
        if (endsCycle) {
            // A looping cycle of zero length would take steps of 0 and never use up remaining, so
            // it ends instead.
            if (settings.looping && settings.duration > 0) {
                cycleTime = 0;
                Emit(settings.burstCount);
            } else {
                playing = false;
            }
        }
    }
    // Needed when dt is 0 and the loop above did not run.
    if (playing && settings.duration <= 0 && !settings.looping) playing = false;
}

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    return settings.worldSpace ? p.position : GetTransform().TransformPoint(p.position);
}

void ParticleSystem::LateUpdate() {
    const TimeState& time = GetScene().GetEngine().GetTime();
    Simulate(settings.useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
    if (hasPlayed && !IsAlive()) {
        // Cleared first, so the action happens once per Play.
        hasPlayed = false;
        if (settings.stopAction == ParticleStopAction::Destroy)
            ps::Destroy(&GameObject());
        else if (settings.stopAction == ParticleStopAction::Disable)
            GameObject().SetActive(false);
    }
}

} // namespace ps
