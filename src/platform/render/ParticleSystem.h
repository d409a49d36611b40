#pragma once
// A CPU particle effect. Emission and simulation run in LateUpdate with the frame's scaled time,
// so an effect copied from a template and placed in the same frame emits from where it was put.
// Randomness comes from the engine's generator: the same seed gives the same particles.
//
// The renderer reads Particles(): position (world space, or local to the object when
// settings.worldSpace is false: see WorldPosition), size and colour, each drawn as a billboard.
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/render/ParticleSettings.h"

#include <string>
#include <vector>

namespace ps {

class ParticleSystem : public Component {
  public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float size;  // current, world units
        Color color; // current
        float startSize;
        Color startColor;
        float age;      // seconds
        float lifetime; // seconds
    };

    ParticleSettings settings;

    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings s) : settings(std::move(s)) {}

    // A template that builds an object named `name` carrying a particle system with `settings`.
    static Prefab MakePrefab(const std::string& name, const ParticleSettings& settings);

    // Starts a new cycle from time 0 (the burst goes out with the next simulation step).
    void Play();
    // Stops emitting; the particles already out live their lives unless stopEmittingOnly is false.
    void Stop(bool stopEmittingOnly = true);
    void Clear();
    // Emits `count` particles now (for effects driven by game code).
    void Emit(int count);
    // Advances the effect by `dt` seconds (LateUpdate calls it; tests and pre-warming may too).
    void Simulate(float dt);

    bool IsPlaying() const { return playing; }
    bool IsEmitting() const { return playing; }
    // Emitting, or some particle still alive.
    bool IsAlive() const { return playing || !particles.empty(); }
    float Duration() const { return settings.duration; }
    float CycleTime() const { return cycleTime; } // seconds into the current cycle
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    const std::vector<Particle>& Particles() const { return particles; }
    Vec3 WorldPosition(const Particle& p) const;

    const Color& StartColor() const { return settings.startColor; }
    // Colours the particles emitted from now on.
    void SetStartColor(const Color& c) { settings.startColor = c; }

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

  private:
    void EmitOne();

    std::vector<Particle> particles;
    bool playing = false;
    bool burstPending = false;
    bool hasPlayed = false;
    float cycleTime = 0;
    float emitCarry = 0; // fraction of a particle owed by the emission rate
};

} // namespace ps
