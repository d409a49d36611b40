#pragma once
// Reading and writing a tween's target, and drawing its value part way (internal to the tween
// library). Every kind of value travels as a Vec4 (see TweenRecord).
#include "platform/core/MathTypes.h"

namespace ps {

struct TweenRecord;

class TweenValues {
  public:
    static Vec4 Read(const TweenRecord& r);
    static void Write(TweenRecord& r, const Vec4& value);
    // Reads the start value (unless a from value was given) and resolves a relative end value.
    static void Start(TweenRecord& r);
    // Writes the value at eased fraction `e` of the way (e may overshoot for Back and Elastic).
    static void Draw(TweenRecord& r, float e);
    // The value as the record keeps it, from a value of the tween's own type; false if it does not fit.
    static bool Convert(const TweenRecord& r, double value, Vec4& out);
    static bool Convert(const TweenRecord& r, const Vec2& value, Vec4& out);
    static bool Convert(const TweenRecord& r, const Vec3& value, Vec4& out);
    static bool Convert(const TweenRecord& r, const Quat& value, Vec4& out);
    static bool Convert(const TweenRecord& r, const Color& value, Vec4& out);

    static Vec4 FromQuat(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
    static Quat ToQuat(const Vec4& v) { return Quat(v.w, v.x, v.y, v.z); }
    static Vec4 FromColor(const Color& c) { return {c.r, c.g, c.b, c.a}; }
    static Color ToColor(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }
};

} // namespace ps
