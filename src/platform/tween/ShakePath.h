#pragma once
// The path of a shake: `vibrato` offsets visited one after the other over the shake, then back to
// zero. Each offset heads roughly back the way the previous one came, turned by up to
// `randomness` degrees, and lies within `strength` on every axis; with fade-out the offsets
// shrink steadily towards zero.
#include "platform/core/MathTypes.h"

#include <vector>

namespace ps {

class Rng;

class ShakePath {
  public:
    static void Build(std::vector<Vec3>& points, Rng& rng, const Vec3& strength, int vibrato,
                      float randomness, bool fadeOut);
    // The offset at progress t in [0, 1]: zero at both ends, moving in straight legs between points.
    static Vec3 Offset(const std::vector<Vec3>& points, float t);
};

} // namespace ps
