/*
 * Produces random numbers from 128 bits of state; the same seed and the same calls give the same
 * sequence. Floats, ranges and points all draw from NextU32, so one extra draw shifts what later
 * calls return. The Random functions forward to the generator of the current engine.
 */
#include "platform/core/Random.h"

#include "platform/core/Engine.h"

#include <cmath>

namespace ps {

static std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// Spreads one 64-bit seed over four words. An all-zero state would yield zeros forever, hence the
// fallback to 1.
void Rng::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    std::uint64_t a = SplitMix(x), b = SplitMix(x);
    s[0] = static_cast<std::uint32_t>(a);
    s[1] = static_cast<std::uint32_t>(a >> 32);
    s[2] = static_cast<std::uint32_t>(b);
    s[3] = static_cast<std::uint32_t>(b >> 32);
    if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
}

static inline std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

std::uint32_t Rng::NextU32() {
    const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

// Keeps the top 24 bits, which a float holds exactly. Both ends can come out: 0xffffffff gives
// 16777215 / 16777215 = 1.
float Rng::UnitFromBits(std::uint32_t bits) {
    return static_cast<float>(bits >> 8) / 16777215.0f;
}

float Rng::Value() {
    return UnitFromBits(NextU32());
}

float Rng::Range(float a, float b) {
    return a + (b - a) * Value();
}

// a is included, b is not, and b <= a returns a without a draw. For 1 to 7 the span is 6: a draw
// of 0x90000000 gives m = 0x360000000, whose high half 3 makes 4.
int Rng::Range(int a, int b) {
    if (b <= a) return a;
    std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
    // Lemire's multiply-shift with rejection: unbiased.
    std::uint64_t m = static_cast<std::uint64_t>(NextU32()) * span;
    std::uint32_t low = static_cast<std::uint32_t>(m);
    if (low < span) {
        // Equals 2^32 mod span, so 4 for a span of 6; draws whose low half falls below it are
        // repeated to keep the results even.
        std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextU32()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(a + static_cast<std::int64_t>(m >> 32));
}

// Points of the cube outside the sphere are redrawn, so the number of draws varies.
Vec3 Rng::InsideUnitSphere() {
    for (;;) {
        Vec3 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(v, v) <= 1.0f) return v;
    }
}

Vec3 Rng::OnUnitSphere() {
    for (;;) {
        Vec3 v = InsideUnitSphere();
        float l = glm::length(v);
        // Near-zero vectors are redrawn, since their direction is poorly defined and a zero length
        // can't be divided by.
        if (l > 1e-4f) return v / l;
    }
}

Vec2 Rng::InsideUnitCircle() {
    for (;;) {
        Vec2 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(v, v) <= 1.0f) return v;
    }
}

Rng& Random::Generator() {
    return Engine::Current().GetRng();
}
void Random::InitState(std::uint64_t seed) {
    Generator().Seed(seed);
}
float Random::Value() {
    return Generator().Value();
}
float Random::Range(float a, float b) {
    return Generator().Range(a, b);
}
int Random::Range(int a, int b) {
    return Generator().Range(a, b);
}
Vec3 Random::InsideUnitSphere() {
    return Generator().InsideUnitSphere();
}
Vec3 Random::OnUnitSphere() {
    return Generator().OnUnitSphere();
}
Vec2 Random::InsideUnitCircle() {
    return Generator().InsideUnitCircle();
}

} // namespace ps
