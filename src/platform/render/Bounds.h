#pragma once
// An axis-aligned box (meshes' local bounds, renderers' world bounds, culling, hit tests).
#include "platform/core/MathTypes.h"

namespace ps {

class Bounds {
  public:
    Vec3 min{0, 0, 0};
    Vec3 max{0, 0, 0};

    Bounds() = default;
    Bounds(const Vec3& min, const Vec3& max) : min(min), max(max) {}
    static Bounds FromCenterSize(const Vec3& center, const Vec3& size);

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return (max - min) * 0.5f; }
    bool Contains(const Vec3& p) const;
    void Encapsulate(const Vec3& p);
    void Encapsulate(const Bounds& b);
    // The box around this one after the affine transform m (all eight corners).
    Bounds Transformed(const Mat4& m) const;
};

} // namespace ps
