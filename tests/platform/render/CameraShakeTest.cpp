/*
 * Puts a CameraShake under stress and checks that the shake stays within its limits, dies down,
 * and leaves the camera exactly where it belongs. Stress is what callers add and what falls with
 * time; Shake() is the strength derived from it. The fixture poses the camera before adding the
 * component and stepping once, and the tests compare later poses with that stored rest pose.
 */
#include "platform/render/CameraShake.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

namespace ps {
namespace {

constexpr float kFrame = 1.0f / 60;

class CameraShakeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SceneObject* rig = engine.GetScene().CreateObject("Rig");
        rig->GetTransform().SetPosition({0, 2, 0});
        cam = engine.GetScene().CreateObject("Main Camera", &rig->GetTransform());
        // The rig stands at height 2, so local and world positions differ; the tests read the
        // local ones.
        cam->GetTransform().SetLocalPosition(restPosition);
        cam->GetTransform().SetLocalEulerAngles({30, 10, 0});
        restRotation = cam->GetTransform().LocalRotation();
        cam->AddComponent<Camera>();
        shake = cam->AddComponent<CameraShake>();
        engine.Step(kFrame);
    }
    Engine engine;
    SceneObject* cam = nullptr;
    CameraShake* shake = nullptr;
    const Vec3 restPosition{0, 8, -10};
    Quat restRotation;
};

TEST_F(CameraShakeTest, ShakesWithinItsLimitsThenReturnsExactlyToRest) {
    shake->decayPerSecond = 2.0f;
    shake->InduceStress(0.5f);
    shake->InduceStress(0.7f); // capped at 1
    EXPECT_FLOAT_EQ(shake->Stress(), 1.0f);
    bool moved = false;
    for (int i = 0; i < 20; ++i) {
        engine.Step(kFrame);
        // Undoing the rest rotation turns the offset into the camera's own axes, where maxOffset's
        // x and y limits apply.
        const Vec3 local = glm::inverse(restRotation) * (cam->GetTransform().LocalPosition() - restPosition);
        EXPECT_LE(std::fabs(local.x), shake->maxOffset.x * shake->Shake() + 1e-5f);
        EXPECT_LE(std::fabs(local.y), shake->maxOffset.y * shake->Shake() + 1e-5f);
        moved = moved || glm::length(local) > 1e-3f;
    }
    EXPECT_TRUE(moved);
    // After 20 frames stress is near 1 - 20/60 * 2 = 0.33; counting 19 frames leaves one frame of
    // slack, a bound of about 0.37.
    EXPECT_LT(shake->Stress(), 1.0f - 19 * kFrame * 2.0f + 1e-4f); // linear fall
    for (int i = 0; i < 20 && shake->Stress() > 0; ++i)
        engine.Step(kFrame);
    EXPECT_EQ(shake->Stress(), 0.0f);
    EXPECT_EQ(cam->GetTransform().LocalPosition(), restPosition);
    EXPECT_EQ(cam->GetTransform().LocalRotation(), restRotation);
    EXPECT_FALSE(shake->IsShaking());
}

TEST_F(CameraShakeTest, StrongerStressShakesMoreThanLinearly) {
    shake->SetStress(0.5f);
    // The strength is the square of the stress: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(shake->Shake(), 0.25f);
}

TEST_F(CameraShakeTest, MovingTheCameraDuringAShakeMovesItsRest) {
    shake->InduceStress(1);
    engine.Step(kFrame);
    engine.Step(kFrame);
    const Vec3 elsewhere{1, 9, -12};
    // Written between frames, while an offset is applied, so the component has to take this as the
    // new rest instead of putting the old one back.
    cam->GetTransform().SetLocalPosition(elsewhere); // a camera move tween, say
    for (int i = 0; i < 90; ++i)
        engine.Step(kFrame);
    EXPECT_EQ(shake->Stress(), 0.0f);
    EXPECT_EQ(cam->GetTransform().LocalPosition(), elsewhere);
}

TEST_F(CameraShakeTest, DisablingRestoresAtOnce) {
    shake->InduceStress(1);
    engine.Step(kFrame);
    ASSERT_TRUE(shake->IsShaking());
    // No step follows, so the pose has to be restored inside this call.
    shake->SetEnabled(false);
    EXPECT_EQ(cam->GetTransform().LocalPosition(), restPosition);
    EXPECT_EQ(cam->GetTransform().LocalRotation(), restRotation);
}

} // namespace
} // namespace ps
