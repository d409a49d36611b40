#pragma once
// An axis-aligned rectangle: its minimum corner and its size. Which corner "minimum" is depends
// on the space: bottom-left in canvas units (y up), top-left in screen pixels (y down).
#include "platform/core/MathTypes.h"

namespace ps {

struct UIRect {
    Vec2 min{0, 0};
    Vec2 size{0, 0};

    constexpr UIRect() = default;
    constexpr UIRect(Vec2 min_, Vec2 size_) : min(min_), size(size_) {}
    constexpr UIRect(float x, float y, float width, float height) : min(x, y), size(width, height) {}

    float X() const { return min.x; }
    float Y() const { return min.y; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    // Both edges count as inside, so a tap on the border of two buttons reaches the upper one.
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    bool operator==(const UIRect&) const = default;

    // The smallest rectangle holding all the points.
    static UIRect Bounds(const Vec2* points, int count);
    // The overlap of two rectangles (zero size when they do not meet).
    static UIRect Intersect(const UIRect& a, const UIRect& b);
};

} // namespace ps
