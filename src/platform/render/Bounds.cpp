/*
 * Builds, grows and tests boxes held as a min and a max corner; growing always goes through the
 * single-point Encapsulate.
 */
#include "platform/render/Bounds.h"

namespace ps {

Bounds Bounds::FromCenterSize(const Vec3& center, const Vec3& size) {
    return {center - size * 0.5f, center + size * 0.5f};
}

bool Bounds::Contains(const Vec3& p) const {
    return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
}

void Bounds::Encapsulate(const Vec3& p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
}

void Bounds::Encapsulate(const Bounds& b) {
    Encapsulate(b.min);
    Encapsulate(b.max);
}

Bounds Bounds::Transformed(const Mat4& m) const {
    Vec3 first = Vec3(m * Vec4(min, 1.0f));
    Bounds out(first, first);
    for (int i = 1; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose max over min on x, y and z, so i = 5 is (max.x, min.y,
        // max.z). Corner 0 has already seeded the result.
        Vec3 corner{(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z};
        out.Encapsulate(Vec3(m * Vec4(corner, 1.0f)));
    }
    return out;
}

} // namespace ps
