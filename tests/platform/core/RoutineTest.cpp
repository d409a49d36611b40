/*
 * Checks when coroutine routines resume, by running a Walker's routines in frames of 1/60 s and
 * reading the steps or ticks they leave behind. StartRoutine runs a routine up to its first wait
 * at once; Step then resumes it as each wait ends, until it finishes, is stopped by handle, or its
 * object is deactivated or destroyed.
 */
#include "platform/core/Engine.h"
#include "platform/core/Prefab.h"

#include <gtest/gtest.h>

using namespace ps;

namespace {

class Walker : public Component {
  public:
    Routine Walk() {
        steps.push_back("begin");
        co_await WaitSeconds{0.5f};
        steps.push_back("after 0.5s");
        co_await NextFrame{};
        steps.push_back("next frame");
        co_await Nested();
        steps.push_back("after nested");
        // The predicate reads go through this, so the routine stays here over any number of frames
        // until the test sets it.
        co_await WaitUntil{[this] { return go; }};
        steps.push_back("go");
    }
    Routine Nested() {
        steps.push_back("nested");
        co_await WaitSecondsRealtime{0.1f};
        steps.push_back("nested done");
    }
    Routine Forever() {
        for (;;) {
            // Counts before waiting, so starting gives 1 and three frames bring it to 4.
            ++ticks;
            co_await NextFrame{};
        }
    }
    std::vector<std::string> steps;
    bool go = false;
    int ticks = 0;
};

class RoutineTest : public ::testing::Test {
  protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(1.0f / 60);
    }
    Engine engine{1};
    Walker* walker = engine.GetScene().CreateObject("w")->AddComponent<Walker>();
};

TEST_F(RoutineTest, RunsAtOnceThenResumesWhenEachWaitIsOver) {
    walker->StartRoutine(walker->Walk());
    EXPECT_EQ(walker->steps, (std::vector<std::string>{"begin"}));
    // 0.5 s is 30 frames, so 29 leave the wait unfinished and one more ends it.
    Frames(29);
    EXPECT_EQ(walker->steps.size(), 1u);
    Frames(1);
    ASSERT_EQ(walker->steps.size(), 2u);
    Frames(1);
    EXPECT_EQ(walker->steps.back(), "nested") << "next frame, then the nested routine starts at once";
    Frames(6);
    EXPECT_EQ(walker->steps.back(), "after nested");
    Frames(5);
    EXPECT_EQ(walker->steps.back(), "after nested");
    walker->go = true;
    Frames(1);
    EXPECT_EQ(walker->steps.back(), "go");
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, ScaledWaitsStopUnderTimeScaleZeroRealtimeOnesDoNot) {
    walker->StartRoutine(walker->Nested());
    Time::SetTimeScale(0);
    // Seven frames are about 0.117 s of real time, enough for the 0.1 s wait although game time
    // stands still.
    Frames(7);
    EXPECT_EQ(walker->steps.back(), "nested done");

    walker->steps.clear();
    walker->StartRoutine(walker->Walk());
    Frames(120);
    EXPECT_EQ(walker->steps, (std::vector<std::string>{"begin"}));
}

TEST_F(RoutineTest, StoppedWithItsComponentOrByHandle) {
    RoutineHandle h = walker->StartRoutine(walker->Forever());
    Frames(3);
    EXPECT_EQ(walker->ticks, 4);
    walker->StopRoutine(h);
    Frames(3);
    EXPECT_EQ(walker->ticks, 4);

    walker->StartRoutine(walker->Forever());
    walker->GameObject().SetActive(false);
    Frames(3);
    // Only the immediate first tick of the new start was added, 4 to 5.
    EXPECT_EQ(walker->ticks, 5);
    walker->GameObject().SetActive(true);
    Frames(3);
    EXPECT_EQ(walker->ticks, 5) << "deactivating the object ended the routine";

    walker->StartRoutine(walker->Forever());
    Destroy(&walker->GameObject());
    Frames(3);
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

} // namespace
