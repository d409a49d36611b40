#pragma once
// Everything that makes one kind of particle effect (a spark burst, a smoke trail), set from code
// by the scene builder's templates. Ranges draw uniformly between min and max per particle.
#include "platform/core/MathTypes.h"
#include "platform/render/Material.h"

namespace ps {

struct FloatRange {
    float min = 0;
    float max = 0;
    constexpr FloatRange() = default;
    constexpr FloatRange(float both) : min(both), max(both) {}
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

enum class ParticleShape {
    Point,      // from the emitter's position, in random directions
    Sphere,     // from inside a sphere of shapeRadius, outwards
    Hemisphere, // the half sphere on the emitter's +Z side
    Cone,       // from a disc of shapeRadius, within coneAngle of the emitter's +Z
};

// What happens when an effect has finished (no emission left and every particle gone).
enum class ParticleStopAction { None, Disable, Destroy };

struct ParticleSettings {
    float duration = 1.0f; // seconds of emission per cycle
    bool looping = false;  // start a new cycle (and burst) after each duration
    bool playOnAwake = true;
    int burstCount = 0;      // particles emitted at once at the start of every cycle
    float emissionRate = 10; // particles per second during the cycle
    int maxParticles = 500;
    FloatRange startLifetime{1.0f};
    FloatRange startSpeed{5.0f};
    FloatRange startSize{1.0f};
    Color startColor = Color::White();
    float gravityModifier = 0; // times 9.81 m/s^2 downwards
    float drag = 0;            // fraction of speed lost per second
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 1.0f;
    float coneAngle = 25.0f; // degrees from the axis
    // Over each particle's life the size goes from x1 to x endSize, and the colour is multiplied
    // from white to endColor (alpha 0 fades it out).
    float endSize = 1.0f;
    Color endColor = {1, 1, 1, 0};
    bool worldSpace = true; // particles stay where emitted when the emitter moves
    bool useUnscaledTime = false;
    ParticleStopAction stopAction = ParticleStopAction::None;
    MaterialRef material; // what the renderer draws each particle with (a billboard)
};

} // namespace ps
