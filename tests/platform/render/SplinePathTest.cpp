/*
 * Checks that a spline path turns a fraction of its arc length into a position and a forward
 * direction. The fixture owns an engine whose scene holds the path objects, and each test gives a
 * path its points, either as fixed world points or as child transforms, before asking it anything.
 * Expected values are worked out by hand from straight lines, symmetry and the Catmull-Rom
 * formula. The last test covers paths with too few points to form a curve.
 */
#include "platform/render/SplinePath.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

namespace ps {
namespace {

// Compares component by component, so a failure names the axis. Callers pass a wider eps where the
// curve is bent or its points are unevenly spaced.
void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class SplinePathTest : public ::testing::Test {
  protected:
    // The returned pointer is not the test's to delete. It belongs to an object in the fixture's
    // scene, so it must not be used after the engine is gone.
    SplinePath* MakePath(std::vector<Vec3> points) {
        SplinePath* path = engine.GetScene().CreateObject("Path")->AddComponent<SplinePath>();
        path->SetWorldPoints(std::move(points));
        return path;
    }
    Engine engine;
};

TEST_F(SplinePathTest, StraightLineHasExactLengthAndConstantSpeed) {
    SplinePath* path = MakePath({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    EXPECT_NEAR(path->Length(), 2.0f, 1e-5f);
    for (float f : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
        ExpectNear(path->GetPositionAtFraction(f), {2 * f, 0, 0});
    ExpectNear(path->GetForwardAtFraction(0), {1, 0, 0});
    ExpectNear(path->GetForwardAtFraction(1), {1, 0, 0});
    // Fractions outside [0, 1] are clamped.
    ExpectNear(path->GetPositionAtFraction(-0.5f), {0, 0, 0});
    ExpectNear(path->GetPositionAtFraction(1.5f), {2, 0, 0});
}

TEST_F(SplinePathTest, FractionIsOfArcLengthNotOfPoints) {
    // Unequal spacing: halfway along the length is x = 2, not the middle point x = 1.
    SplinePath* path = MakePath({{0, 0, 0}, {1, 0, 0}, {4, 0, 0}});
    EXPECT_NEAR(path->Length(), 4.0f, 1e-4f);
    // The total length is 4, so 0.5 * 4 = 2 and 0.125 * 4 = 0.5.
    ExpectNear(path->GetPositionAtFraction(0.5f), {2, 0, 0}, 2e-3f);
    ExpectNear(path->GetPositionAtFraction(0.125f), {0.5f, 0, 0}, 2e-3f);
}

TEST_F(SplinePathTest, SymmetricPathHasSymmetricPositionsAndTangents) {
    // A U: up the left side, across the top, down the right side.
    SplinePath* path = MakePath({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}});
    // The three chords are each 1 long, which makes 3 the lower bound.
    EXPECT_GT(path->Length(), 3.0f); // longer than the chords: the corners bulge out
    EXPECT_LT(path->Length(), 3.5f);
    // Catmull-Rom across the top: the middle is lifted by (m1 - m2) / 8 = 1/8.
    ExpectNear(path->GetPositionAtFraction(0.5f), {0.5f, 0, 1.125f}, 1e-3f);
    ExpectNear(path->GetForwardAtFraction(0.5f), {1, 0, 0}, 1e-3f);
    // The U mirrors about x = 0.5, so the point at f and the one at 1 - f differ only by x
    // becoming 1 - x.
    for (float f : {0.1f, 0.3f, 0.45f}) {
        Vec3 a = path->GetPositionAtFraction(f), b = path->GetPositionAtFraction(1 - f);
        ExpectNear({1 - a.x, a.y, a.z}, b, 1e-3f);
    }
    ExpectNear(path->GetPositionAtFraction(0), {0, 0, 0});
    ExpectNear(path->GetPositionAtFraction(1), {1, 0, 0});
    ExpectNear(path->GetForwardAtFraction(0), {0, 0, 1});
    ExpectNear(path->GetForwardAtFraction(1), {0, 0, -1});
    // The first segment's start tangent comes from the mirrored point (0, 0, -1): m0 = (0, 0, 1),
    // so halfway through it the curve is at (p0 + p1) / 2 + (m0 - m1) / 8.
    ExpectNear(path->Evaluate(0.5f), {-0.0625f, 0, 0.5625f});
}

TEST_F(SplinePathTest, EqualStepsOfFractionCoverEqualDistances) {
    SplinePath* path = MakePath({{0, 0, 0}, {2, 0, 3}, {5, 0, 3}, {6, 1, -2}});
    const int steps = 200;
    const float expected = path->Length() / steps;
    Vec3 prev = path->GetPositionAtFraction(0);
    for (int i = 1; i <= steps; ++i) {
        Vec3 p = path->GetPositionAtFraction(static_cast<float>(i) / steps);
        // This measures the straight chord between neighbours, not the arc. With 200 steps the two
        // nearly agree, and the 2% margin takes up the rest.
        EXPECT_NEAR(glm::length(p - prev), expected, expected * 0.02f) << "step " << i;
        prev = p;
    }
}

TEST_F(SplinePathTest, ChildPointsFollowTheirTransforms) {
    SceneObject* root = engine.GetScene().CreateObject("Path");
    SplinePath* path = root->AddComponent<SplinePath>();
    // The children's local points are shifted by the root, which is why the end at local x = 2 is
    // expected at world (2, 0, 10).
    root->GetTransform().SetPosition({0, 0, 10});
    std::vector<Transform*> kids;
    for (int i = 0; i < 3; ++i) {
        SceneObject* c = engine.GetScene().CreateObject("P", &root->GetTransform());
        c->GetTransform().SetLocalPosition({static_cast<float>(i), 0, 0});
        kids.push_back(&c->GetTransform());
    }
    path->UseChildrenAsPoints();
    EXPECT_EQ(path->PointCount(), 3);
    EXPECT_NEAR(path->Length(), 2.0f, 1e-5f);
    ExpectNear(path->GetPositionAtFraction(1), {2, 0, 10});

    kids[2]->SetLocalPosition({5, 0, 0}); // the path follows without being told
    // The spacing is now 1 and 4, so the length is 5.
    EXPECT_NEAR(path->Length(), 5.0f, 1e-3f);
    ExpectNear(path->GetPositionAtFraction(1), {5, 0, 10});
}

TEST_F(SplinePathTest, DegeneratePathsDoNotBreak) {
    SplinePath* empty = MakePath({});
    EXPECT_EQ(empty->Length(), 0.0f);
    // With no points the path falls back to its own object's position.
    ExpectNear(empty->GetPositionAtFraction(0.5f), empty->GetTransform().Position());
    SplinePath* single = MakePath({{3, 4, 5}});
    ExpectNear(single->GetPositionAtFraction(0.7f), {3, 4, 5});
    // One point gives no direction, so forward falls back to +z.
    ExpectNear(single->GetForwardAtFraction(0.7f), {0, 0, 1});
}

} // namespace
} // namespace ps
