#pragma once
// Straight, quadratic and cubic Bezier curves in 3D, with points sampled once at construction.
// The projectiles build one quadratic curve per shot and evaluate it at their flight's progress.
#include "platform/core/MathTypes.h"

#include <vector>

namespace ps {

class Bezier {
    // Control points a constructor does not take stay at zero.
    Vec3 pos1{0, 0, 0};
    Vec3 pos2{0, 0, 0};
    Vec3 pos3{0, 0, 0};
    Vec3 pos4{0, 0, 0};

  public:
    // Each constructor samples countPoints points of its own degree into listPoints.
    Bezier(Vec3 _pos1, Vec3 _pos2, Vec3 _pos3, Vec3 _pos4, int countPoints);
    Bezier(Vec3 _pos1, Vec3 _pos2, Vec3 _pos3, int countPoints);
    Bezier(Vec3 _pos1, Vec3 _pos2, int countPoints);

    // t is not clamped: outside 0 to 1 the curve goes on past its ends.
    Vec3 BezierPositionD3(float t) const;
    Vec3 BezierPositionD2(float t) const;
    // Unit direction from the point at t to the point at t + 0.1 (a chord, not the tangent);
    // zero from t = 1 on.
    Vec3 BezierPositionD2GetForward(float t) const;
    Vec3 BezierPositionD1(float t) const;

    std::vector<Vec3> listPoints;

  private:
    // t accumulates by repeated float additions of 1 / (countStep - 1), so the last sample may
    // miss the end point by rounding.
    std::vector<Vec3> BezierPositionsD3(int countStep) const;
    std::vector<Vec3> BezierPositionsD2(int countStep) const;
    std::vector<Vec3> BezierPositionsD1(int countStep) const;
};

} // namespace ps
