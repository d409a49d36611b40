/*
 * Drives an Animator through its named triggers, typed parameters and state clock, with no model
 * or clip set up. The fixture adds one to an object in a fresh Engine and steps a single frame
 * before each test. Time advances only through engine.Step, so each expected time is a count of
 * 1/60 s frames.
 */
#include "platform/render/Animator.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

namespace ps {
namespace {

class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        animator = engine.GetScene().CreateObject("Knight")->AddComponent<Animator>();
        engine.Step(1.0f / 60);
    }
    Engine engine;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerIsConsumedOnce) {
    EXPECT_FALSE(animator->ConsumeTrigger("Attack"));
    animator->SetTrigger("Attack");
    animator->SetTrigger("Attack"); // setting twice is still one trigger
    engine.Step(1.0f / 60);         // triggers wait across frames until read
    EXPECT_TRUE(animator->IsTriggerSet("Attack"));
    EXPECT_TRUE(animator->ConsumeTrigger("Attack"));
    EXPECT_FALSE(animator->ConsumeTrigger("Attack"));
    animator->SetTrigger("Dance");
    animator->ResetTrigger("Dance");
    EXPECT_FALSE(animator->ConsumeTrigger("Dance"));
}

TEST_F(AnimatorTest, ParametersDefaultAndKeepTheirValues) {
    EXPECT_FALSE(animator->GetBool("Walk"));
    EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);
    animator->SetBool("Walk", true);
    animator->SetFloat("Speed", 2.5f);
    animator->SetInteger("Combo", 3);
    EXPECT_TRUE(animator->GetBool("Walk"));
    EXPECT_EQ(animator->GetFloat("Speed"), 2.5f);
    EXPECT_EQ(animator->GetInteger("Combo"), 3);
    animator->SetBool("Walk", false);
    EXPECT_FALSE(animator->GetBool("Walk"));
}

TEST_F(AnimatorTest, StateTimeAndNormalisedTime) {
    animator->SetStateLength("Walk", 0.5f);
    animator->Play("Walk");
    EXPECT_TRUE(animator->IsInState("Walk"));
    // 45 frames of 1/60 s make 0.75 s. Over a state length of 0.5 s that is 1.5 lengths, so the
    // cycle time of 0.5 is the fraction of the current loop, not seconds.
    for (int i = 0; i < 45; ++i)
        engine.Step(1.0f / 60);
    EXPECT_NEAR(animator->TimeInState(), 0.75f, 1e-4f);
    EXPECT_NEAR(animator->NormalizedTime(), 1.5f, 1e-3f);
    EXPECT_NEAR(animator->CycleTime(), 0.5f, 1e-3f);
    animator->PlayIfNotCurrent("Walk"); // keeps going
    EXPECT_NEAR(animator->TimeInState(), 0.75f, 1e-4f);
    // Speed scales the frame's delta before it reaches the state clock: 2 * 1/60 s here.
    animator->speed = 2;
    engine.Step(1.0f / 60);
    EXPECT_NEAR(animator->LastDelta(), 2.0f / 60, 1e-6f);
    animator->Play("Walk"); // restarts
    EXPECT_EQ(animator->TimeInState(), 0.0f);
}

} // namespace
} // namespace ps
