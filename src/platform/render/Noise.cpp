/*
 * Hashes whole-number lattice points into slopes in [-1, 1] and blends the ramps of the two
 * neighbours of x.
 */
#include "platform/render/Noise.h"

#include <cmath>

namespace ps {

static float LatticeGradient(std::int64_t i, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(i) * 0x9E3779B1u ^ seed * 0x85EBCA77u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return static_cast<float>(h) / 4294967295.0f * 2.0f - 1.0f;
}

float Noise::Gradient1D(float x, std::uint32_t seed) {
    const float fl = std::floor(x);
    const auto i = static_cast<std::int64_t>(fl);
    const float f = x - fl;
    const float a = LatticeGradient(i, seed) * f;
    const float b = LatticeGradient(i + 1, seed) * (f - 1.0f);
    // Quintic fade with zero slope at both ends, so neighbouring cells join smoothly. At f = 0.5
    // it gives 0.5.
    const float fade = f * f * f * (f * (f * 6.0f - 15.0f) + 10.0f);
    // Gradient noise in 1D peaks at 0.5; doubling brings it near [-1, 1].
    return (a + (b - a) * fade) * 2.0f;
}

} // namespace ps
