/*
 * Checks how a child transform follows its parent and what reparenting keeps, and that rotations
 * survive the trip through Euler angles and back.
 */
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

using namespace ps;

static void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(TransformTest, ChildFollowsParentAndKeepsWorldPlacementWhenReparented) {
    Engine engine;
    SceneObject* parent = engine.GetScene().CreateObject("p");
    SceneObject* child = engine.GetScene().CreateObject("c");
    Transform& p = parent->GetTransform();
    Transform& c = child->GetTransform();
    p.SetPosition({10, 0, 0});
    p.SetEulerAngles({0, 90, 0});
    c.SetPosition({0, 0, 5});
    // With true the world position stays and the local one is recomputed for the moved and turned
    // parent.
    c.SetParent(&p, true);
    ExpectNear(c.Position(), {0, 0, 5});
    p.SetPosition({20, 0, 0});
    // The parent moved by 10 along X, so the child goes from x 0 to 10.
    ExpectNear(c.Position(), {10, 0, 5});
    // +90 about Y turns forward (+Z) into +X.
    ExpectNear(p.Forward(), {1, 0, 0});
    // With false the local values stay, and without a parent they become the world position.
    c.SetParent(nullptr, false);
    ExpectNear(c.Position(), c.LocalPosition());
}

TEST(TransformTest, EulerAnglesRoundTrip) {
    for (Vec3 e : {Vec3{0, 0, 0}, Vec3{30, 45, 60}, Vec3{0, 0, 180}, Vec3{10, 350, 20}, Vec3{300, 10, 90}}) {
        Vec3 back = math::EulerAngles(math::Euler(e));
        Quat a = math::Euler(e), b = math::Euler(back);
        // Compares rotations, not angles, since different angles can describe the same turn. A
        // quaternion and its negative do too, hence the absolute value.
        EXPECT_NEAR(std::fabs(glm::dot(a, b)), 1.0f, 1e-5f) << e.x << "," << e.y << "," << e.z;
    }
}
