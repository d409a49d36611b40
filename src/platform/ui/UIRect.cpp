/*
 * Builds the smallest rectangle around a set of points and the overlap of two rectangles.
 */
#include "platform/ui/UIRect.h"

#include <algorithm>

namespace ps {

UIRect UIRect::Bounds(const Vec2* points, int count) {
    if (count <= 0) return {};
    Vec2 lo = points[0], hi = points[0];
    for (int i = 1; i < count; ++i) {
        lo = glm::min(lo, points[i]);
        hi = glm::max(hi, points[i]);
    }
    return {lo, hi - lo};
}

UIRect UIRect::Intersect(const UIRect& a, const UIRect& b) {
    const Vec2 lo = glm::max(a.min, b.min);
    const Vec2 hi = glm::min(a.Max(), b.Max());
    // Rectangles that miss each other give a negative difference, which is raised to zero per
    // axis.
    return {lo, glm::max(hi - lo, Vec2(0, 0))};
}

} // namespace ps
