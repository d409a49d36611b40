#pragma once
// Seedable randomness. Same seed + same inputs = same game, frame for frame.
// Conventions: a real drawn from [a, b] may take both ends; a whole number drawn from a to b
// never takes b.
#include "platform/core/MathTypes.h"

#include <cstdint>

namespace ps {

// A small, fast generator (xoshiro128**) whose sequence is the same on every platform.
class Rng {
  public:
    explicit Rng(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint32_t NextU32();
    // Uniform in [0, 1], both ends included.
    float Value();
    // The mapping Value uses: the top 24 bits over 2^24 - 1, so all-zero bits give 0 and all-one bits give 1.
    static float UnitFromBits(std::uint32_t bits);
    float Range(float a, float b);
    // Uniform in [a, b); a when b <= a.
    int Range(int a, int b);
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Vec2 InsideUnitCircle();

  private:
    std::uint32_t s[4];
};

// The current engine's generator.
class Random {
  public:
    static void InitState(std::uint64_t seed);
    static float Value();
    static float Range(float a, float b);
    static int Range(int a, int b);
    static Vec3 InsideUnitSphere();
    static Vec3 OnUnitSphere();
    static Vec2 InsideUnitCircle();
    static Rng& Generator();
};

} // namespace ps
