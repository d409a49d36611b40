#pragma once
// A smooth open path through an ordered list of points (uniform Catmull-Rom; the end tangents
// come from mirroring the second point about the first, and the one before last about the
// last, so the path leaves its first point heading straight for the second).
//
// Points are either world positions given once, or the live positions of transforms (given, or
// this object's children in order); moving a point transform updates the path.
//
// Positions are looked up by fraction of arc LENGTH: walking f at a constant rate moves at a
// constant speed. The length table is rebuilt when the points change.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

#include <cstdint>
#include <vector>

namespace ps {

class SplinePath : public Component {
  public:
    enum class Source { WorldPoints, Transforms, Children };

    // Length samples per segment between two points.
    static constexpr int kSamplesPerSegment = 48;

    void SetWorldPoints(std::vector<Vec3> points);
    void SetPointTransforms(const std::vector<Transform*>& points);
    // Uses this object's children, in sibling order, as the points.
    void UseChildrenAsPoints();
    Source PointSource() const { return source; }

    int PointCount() const;
    Vec3 GetPoint(int index) const; // world position

    // Arc length from fraction 0 to 1.
    float Length() const;
    // f is the fraction of the arc length, clamped to [0, 1].
    Vec3 GetPositionAtFraction(float f) const;
    // Unit direction of travel at fraction f; the object's forward when the path has no extent.
    Vec3 GetForwardAtFraction(float f) const;

    // The curve itself by segment parameter t in [0, PointCount() - 1] (not constant speed).
    Vec3 Evaluate(float t) const;
    Vec3 Derivative(float t) const;

  private:
    void Refresh() const;
    void CollectPoints(std::vector<Vec3>& out) const;
    std::uint64_t Signature() const;
    // Segment parameter at fraction f of the length.
    float ParameterAtFraction(float f) const;

    Source source = Source::WorldPoints;
    std::vector<Vec3> worldPoints;
    std::vector<Ref<SceneObject>> pointObjects;

    mutable std::vector<Vec3> points;      // world positions the table was built from
    mutable std::vector<float> cumulative; // arc length at each sample
    mutable std::uint64_t builtSignature = 0;
    mutable bool dirty = true;
};

} // namespace ps
