/*
 * Checks straight, quadratic and cubic curves against values worked out by hand. A constructor
 * takes the control points and a sample count and fills listPoints, while the BezierPosition
 * methods evaluate the curve at a given parameter, and the tests set one against the other.
 * Equality is exact where the float arithmetic loses nothing or is repeated step for step; a
 * tolerance is used where rounding shows.
 */
#include "effects/Bezier.h"

#include <gtest/gtest.h>

#include <ostream>

namespace glm {
// Placed in glm so that GoogleTest finds it by argument-dependent lookup; otherwise a failed
// comparison would print the vector's raw bytes.
void PrintTo(const vec3& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
} // namespace glm

namespace ps {
namespace {

const Vec3 start{0, 0, 0}, control{5, 10, 0}, end{10, 0, 0};

TEST(BezierTest, QuadraticPassesThroughItsEndsAndItsMiddle) {
    const Bezier curve(start, control, end, 25);
    EXPECT_EQ(curve.BezierPositionD2(0), start);
    // The weights at 0.5 are 1/4, 1/2 and 1/4, so y is half of the control point's 10.
    EXPECT_EQ(curve.BezierPositionD2(0.5f), Vec3(5, 5, 0));
    EXPECT_EQ(curve.BezierPositionD2(1), end);
    // Not clamped: past the end the parabola keeps going down.
    EXPECT_EQ(curve.BezierPositionD2(1.5f), Vec3(15, -15, 0));
}

TEST(BezierTest, SamplesAccumulateTheParameterInFloat) {
    const Bezier curve(start, control, end, 25);
    ASSERT_EQ(curve.listPoints.size(), 25u);
    EXPECT_EQ(curve.listPoints[0], start);
    EXPECT_NEAR(curve.listPoints[12].x, 5, 1e-5);
    EXPECT_NEAR(curve.listPoints[12].y, 5, 1e-5);
    EXPECT_EQ(curve.listPoints[12].z, 0);

    // t is summed step by step (sample 12 sits at 0.49999994, sample 24 just past 1), not i / 24.
    const float step = 1.0f / 24;
    // Repeats the constructor's additions, so the comparison can be exact; i * step would round
    // differently.
    float t = 0;
    for (std::size_t i = 0; i < curve.listPoints.size(); ++i, t += step)
        EXPECT_EQ(curve.listPoints[i], curve.BezierPositionD2(t)) << i;
    EXPECT_NE(curve.listPoints[24], end);
    EXPECT_NEAR(curve.listPoints[24].x, 10, 1e-4);
}

TEST(BezierTest, SampleCountsOfZeroAndOne) {
    struct Case {
        int count;
        std::size_t size;
    };
    // A negative count acts as zero. A count of 1 has no interval, as count - 1 is 0, yet must
    // still give the start.
    for (const Case c : {Case{0, 0}, Case{-3, 0}, Case{1, 1}, Case{2, 2}}) {
        const Bezier quadratic(start, control, end, c.count);
        // Here end is only a control point; the cubic finishes at (1, 2, 3).
        const Bezier cubic(start, control, end, Vec3(1, 2, 3), c.count);
        const Bezier straight(Vec3(1, 1, 1), end, c.count);
        ASSERT_EQ(quadratic.listPoints.size(), c.size) << c.count;
        ASSERT_EQ(cubic.listPoints.size(), c.size) << c.count;
        ASSERT_EQ(straight.listPoints.size(), c.size) << c.count;
        // front() on an empty vector is undefined.
        if (c.size == 0) continue;
        EXPECT_EQ(quadratic.listPoints.front(), start);
        EXPECT_EQ(cubic.listPoints.front(), start);
        EXPECT_EQ(straight.listPoints.front(), Vec3(1, 1, 1));
        // With two samples the step is exactly 1, so the last point has no rounding error.
        if (c.size == 2) {
            EXPECT_EQ(quadratic.listPoints.back(), end);
            EXPECT_EQ(cubic.listPoints.back(), Vec3(1, 2, 3));
            EXPECT_EQ(straight.listPoints.back(), end);
        }
    }
}

TEST(BezierTest, ForwardLooksATenthAheadAndIsZeroFromTheEndOn) {
    const Bezier curve(start, control, end, 25);
    EXPECT_EQ(curve.BezierPositionD2GetForward(1), Vec3(0, 0, 0));
    EXPECT_EQ(curve.BezierPositionD2GetForward(1.2f), Vec3(0, 0, 0));

    const Vec3 at = curve.BezierPositionD2(0.95f);
    // The point ahead, 1.05, lies past the end and is not clamped; only the starting parameter
    // decides whether the result is zero.
    const Vec3 expected = glm::normalize(curve.BezierPositionD2(1.05f) - at);
    const Vec3 forward = curve.BezierPositionD2GetForward(0.95f);
    EXPECT_NEAR(glm::length(forward), 1, 1e-6);
    EXPECT_NEAR(forward.x, expected.x, 1e-6);
    EXPECT_NEAR(forward.y, expected.y, 1e-6);
    EXPECT_EQ(forward.z, 0);
    // A chord, not the tangent: at the top (t = 0.5) the tangent is level, the chord goes down.
    EXPECT_LT(curve.BezierPositionD2GetForward(0.5f).y, 0);
    // From 0 to 0.1 the height rises from 0 to 1.8.
    EXPECT_GT(curve.BezierPositionD2GetForward(0).y, 0);
}

TEST(BezierTest, StraightAndCubicCurves) {
    const Bezier straight(Vec3(1, 2, 3), Vec3(5, 2, -1), 2);
    EXPECT_EQ(straight.BezierPositionD1(0.25f), Vec3(2, 2, 2));
    EXPECT_EQ(straight.BezierPositionD1(2), Vec3(9, 2, -5));
    // Control points a constructor does not take are zero.
    EXPECT_EQ(straight.BezierPositionD2(1), Vec3(0, 0, 0));

    const Bezier cubic(Vec3(0, 0, 0), Vec3(0, 1, 0), Vec3(1, 1, 0), Vec3(1, 0, 0), 3);
    // The weights at 0.5 are 1/8, 3/8, 3/8 and 1/8, so y is 3/8 + 3/8.
    EXPECT_EQ(cubic.BezierPositionD3(0.5f), Vec3(0.5f, 0.75f, 0));
    EXPECT_EQ(cubic.BezierPositionD3(1), Vec3(1, 0, 0));
    EXPECT_EQ(cubic.listPoints[1], Vec3(0.5f, 0.75f, 0));
}

} // namespace
} // namespace ps
