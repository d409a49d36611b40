/*
 * Turns the current source of points into a curve and a table of arc lengths, then answers queries
 * from both. The setters only store the source and mark the cache dirty; the public queries that
 * read points start with Refresh, which rebuilds the cached points and table when the flag or the
 * signature says so. Fraction queries go from fraction to segment parameter through the table,
 * then evaluate the cubic there, while Evaluate and Derivative take the parameter directly.
 */
#include "platform/render/SplinePath.h"

#include <algorithm>
#include <cmath>

namespace ps {

namespace {
struct Segment {
    Vec3 p0, p1, p2, p3;
    float u;
};
} // namespace

// Needs at least two points, which both callers check. Capping the index at n - 2 keeps the last
// parameter inside the last segment: with 4 points, t = 3 gives i = 2 and u = 1, not a segment
// past the end.
static Segment SegmentAt(const std::vector<Vec3>& pts, float t) {
    const int n = static_cast<int>(pts.size());
    const float maxT = static_cast<float>(n - 1);
    t = std::clamp(t, 0.0f, maxT);
    int i = std::min(static_cast<int>(std::floor(t)), n - 2);
    const float u = t - static_cast<float>(i);
    const Vec3& p1 = pts[static_cast<size_t>(i)];
    const Vec3& p2 = pts[static_cast<size_t>(i) + 1];
    const Vec3 p0 = i > 0 ? pts[static_cast<size_t>(i - 1)] : 2.0f * p1 - p2;
    const Vec3 p3 = i + 2 < n ? pts[static_cast<size_t>(i) + 2] : 2.0f * p2 - p1;
    return {p0, p1, p2, p3, u};
}

static Vec3 EvaluateOn(const std::vector<Vec3>& pts, float t) {
    if (pts.size() == 1) return pts[0];
    const Segment s = SegmentAt(pts, t);
    const float u = s.u, u2 = u * u, u3 = u2 * u;
    return 0.5f *
           ((2.0f * s.p1) + (-s.p0 + s.p2) * u + (2.0f * s.p0 - 5.0f * s.p1 + 4.0f * s.p2 - s.p3) * u2 +
            (-s.p0 + 3.0f * s.p1 - 3.0f * s.p2 + s.p3) * u3);
}

// The rate of change per unit of t, not per unit of length, so its size varies along the path and
// callers wanting a direction must normalise it.
static Vec3 DerivativeOn(const std::vector<Vec3>& pts, float t) {
    if (pts.size() < 2) return Vec3(0);
    const Segment s = SegmentAt(pts, t);
    const float u = s.u, u2 = u * u;
    return 0.5f * ((-s.p0 + s.p2) + 2.0f * (2.0f * s.p0 - 5.0f * s.p1 + 4.0f * s.p2 - s.p3) * u +
                   3.0f * (-s.p0 + 3.0f * s.p1 - 3.0f * s.p2 + s.p3) * u2);
}

void SplinePath::SetWorldPoints(std::vector<Vec3> list) {
    source = Source::WorldPoints;
    worldPoints = std::move(list);
    pointObjects.clear();
    dirty = true;
}

void SplinePath::SetPointTransforms(const std::vector<Transform*>& list) {
    source = Source::Transforms;
    worldPoints.clear();
    pointObjects.clear();
    // Null entries are dropped here, and objects that die later are skipped in CollectPoints, so
    // point indices can differ from positions in the given list.
    for (Transform* t : list)
        if (t) pointObjects.emplace_back(&t->Object());
    dirty = true;
}

void SplinePath::UseChildrenAsPoints() {
    source = Source::Children;
    worldPoints.clear();
    pointObjects.clear();
    dirty = true;
}

void SplinePath::CollectPoints(std::vector<Vec3>& out) const {
    out.clear();
    switch (source) {
    case Source::WorldPoints:
        out = worldPoints;
        break;
    case Source::Transforms:
        for (const auto& ref : pointObjects)
            if (SceneObject* o = ref.Get()) out.push_back(o->GetTransform().Position());
        break;
    case Source::Children:
        for (Transform* c : GetTransform().Children())
            if (!c->Object().IsDestroying()) out.push_back(c->Position());
        break;
    }
}

std::uint64_t SplinePath::Signature() const {
    // Transform versions change on every move, so their mix changes when a point moves.
    std::uint64_t sig = 1469598103934665603ull;
    auto mix = [&sig](std::uint64_t v) { sig = (sig ^ v) * 1099511628211ull; };
    switch (source) {
    // Fixed positions change only through SetWorldPoints, which sets dirty, so a constant is
    // enough.
    case Source::WorldPoints:
        return 0;
    case Source::Transforms:
        for (const auto& ref : pointObjects) {
            SceneObject* o = ref.Get();
            mix(o ? o->GetTransform().Version() : 0);
        }
        break;
    case Source::Children:
        for (Transform* c : GetTransform().Children())
            mix(c->Object().IsDestroying() ? 0 : c->Version());
        mix(GetTransform().Children().size());
        break;
    }
    return sig;
}

void SplinePath::Refresh() const {
    const std::uint64_t sig = Signature();
    // Dirty starts true because a new path's signature of 0 equals builtSignature and would
    // otherwise pass for built.
    if (!dirty && sig == builtSignature) return;
    dirty = false;
    builtSignature = sig;
    CollectPoints(points);
    cumulative.clear();
    // Leaves the table empty, which Length and the fraction queries test before reading it.
    if (points.size() < 2) return;
    const int segments = static_cast<int>(points.size()) - 1;
    const int samples = segments * kSamplesPerSegment;
    cumulative.reserve(static_cast<size_t>(samples) + 1);
    cumulative.push_back(0);
    Vec3 prev = points.front();
    // Entry i holds the length up to t = i / kSamplesPerSegment, summed over straight chords; 3
    // points give 96 steps and 97 entries.
    for (int i = 1; i <= samples; ++i) {
        Vec3 p = EvaluateOn(points, static_cast<float>(i) / kSamplesPerSegment);
        cumulative.push_back(cumulative.back() + glm::length(p - prev));
        prev = p;
    }
}

int SplinePath::PointCount() const {
    Refresh();
    return static_cast<int>(points.size());
}

Vec3 SplinePath::GetPoint(int index) const {
    Refresh();
    if (index < 0 || index >= static_cast<int>(points.size())) return GetTransform().Position();
    return points[static_cast<size_t>(index)];
}

float SplinePath::Length() const {
    Refresh();
    return cumulative.empty() ? 0.0f : cumulative.back();
}

Vec3 SplinePath::Evaluate(float t) const {
    Refresh();
    return points.empty() ? GetTransform().Position() : EvaluateOn(points, t);
}

Vec3 SplinePath::Derivative(float t) const {
    Refresh();
    return DerivativeOn(points, t);
}

// Expects a refreshed, non-empty table. It finds the first entry not below the target length and
// interpolates from the one before. On a straight two-point path of length 10, f = 0.5 targets 5,
// which falls at entry 24 and gives t = 24 / 48 = 0.5.
float SplinePath::ParameterAtFraction(float f) const {
    const float target = math::Clamp01(f) * cumulative.back();
    auto it = std::lower_bound(cumulative.begin(), cumulative.end(), target);
    if (it == cumulative.begin()) return 0;
    if (it == cumulative.end()) return static_cast<float>(points.size() - 1);
    const auto i = static_cast<float>(it - cumulative.begin());
    const float hi = *it, lo = *(it - 1);
    const float local = hi > lo ? (target - lo) / (hi - lo) : 0.0f;
    return (i - 1.0f + local) / kSamplesPerSegment;
}

Vec3 SplinePath::GetPositionAtFraction(float f) const {
    Refresh();
    if (cumulative.empty() || cumulative.back() <= 0)
        return points.empty() ? GetTransform().Position() : points[0];
    return EvaluateOn(points, ParameterAtFraction(f));
}

Vec3 SplinePath::GetForwardAtFraction(float f) const {
    Refresh();
    if (cumulative.empty() || cumulative.back() <= 0) return GetTransform().Forward();
    Vec3 d = DerivativeOn(points, ParameterAtFraction(f));
    float len = glm::length(d);
    if (len < 1e-7f) {
        // A cusp: look a little further along instead.
        const float g = math::Clamp01(f);
        // Clamping both ends keeps the chord on the path: at f = 1 it runs from 0.999 to 1.
        Vec3 a = GetPositionAtFraction(std::max(g - 1e-3f, 0.0f));
        Vec3 b = GetPositionAtFraction(std::min(g + 1e-3f, 1.0f));
        d = b - a;
        len = glm::length(d);
        if (len < 1e-7f) return GetTransform().Forward();
    }
    return d / len;
}

} // namespace ps
