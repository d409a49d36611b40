#pragma once
// A TestWorld with one scene object, stepped in frames of 1/60 s.
#include "platform/core/Engine.h"
#include "platform/tween/Tweens.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace ps::test {

class TweenFixture : public ::testing::Test {
  public:
    static constexpr float Frame = TestWorld::Frame;

  protected:
    TestWorld world{7};
    Engine& engine = world.engine;
    SceneObject* object = world.Object("target");
    Transform& t = object->GetTransform();

    void Frames(int n) { world.Step(n); }
    void Seconds(float s) { world.Seconds(s); }
    // Frames stepped until the tween reads dead (or the limit is reached).
    int FramesUntilDead(const Tween& tween, int limit = 100000) {
        int n = 0;
        while (tween.IsActive() && n < limit) {
            engine.Step(Frame);
            ++n;
        }
        return n;
    }
};

inline void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// The angle in degrees between two rotations.
inline float AngleBetween(const Quat& a, const Quat& b) {
    const float d = std::min(1.0f, std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))));
    return 2 * std::acos(d) * math::Rad2Deg;
}

} // namespace ps::test
