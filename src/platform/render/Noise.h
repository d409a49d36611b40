#pragma once
// Smooth one-dimensional gradient noise in [-1, 1]: continuous, zero at whole numbers, the same
// for the same seed on every platform (camera shake, wobbling effects).
#include <cstdint>

namespace ps {

class Noise {
  public:
    static float Gradient1D(float x, std::uint32_t seed);
};

} // namespace ps
