/*
 * Steps an Engine by hand at 1/60 s and checks how far an exception travels. One thrown from
 * Update leaves Step as a FrameFailure carrying the frame number and scene load, while one thrown
 * inside a routine is logged and the frames go on. CapturedLog is created before the engine in
 * both tests, so it outlives it.
 */
#include "platform/core/FrameFailure.h"
#include "platform/core/Engine.h"
#include "platform/core/Routine.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ps {
namespace {

class Breaks : public Component {
  public:
    int breakAtFrame = 0;
    int updates = 0;
    void Update() override {
        // Counting comes before the comparison, so the first update is number 1: the default 0
        // does not match it, and 3 throws on the third call.
        if (++updates == breakAtFrame) throw std::runtime_error("the board lost a tile");
    }
    Routine ThrowLater() {
        // This wait moves the throw out of StartRoutine and into a later Step.
        co_await NextFrame{};
        throw std::runtime_error("a gift without a reward");
    }
};

class Counts : public Component {
  public:
    int lateUpdates = 0;
    void LateUpdate() override { ++lateUpdates; }
};

TEST(FrameFailureTest, AnExceptionInAFrameIsLoggedWithTheFrameAndSceneAndEndsTheRun) {
    test::CapturedLog log;
    Engine engine(1);
    Breaks* breaks = engine.GetScene().CreateObject("Breaks")->AddComponent<Breaks>();
    Counts* counts = engine.GetScene().CreateObject("Counts")->AddComponent<Counts>();
    breaks->breakAtFrame = 3;
    engine.Step(1.0f / 60);
    engine.Step(1.0f / 60);
    try {
        engine.Step(1.0f / 60);
        FAIL() << "the third frame threw";
    } catch (const FrameFailure& failure) {
        EXPECT_EQ(failure.Frame(), 3u);
        EXPECT_EQ(failure.SceneLoad(), engine.GetScene().LoadCount());
        EXPECT_NE(std::string(failure.what()).find("the board lost a tile"), std::string::npos);
    }
    EXPECT_TRUE(log.Has(LogLevel::Error, {"frame 3", "the board lost a tile"}));
    EXPECT_EQ(counts->lateUpdates, 2) << "the rest of the failed frame does not run";
}

TEST(FrameFailureTest, ARoutineThatThrowsEndsAloneAndItsMessageIsLogged) {
    test::CapturedLog log;
    Engine engine(1);
    Breaks* breaks = engine.GetScene().CreateObject("Breaks")->AddComponent<Breaks>();
    breaks->StartRoutine(breaks->ThrowLater());
    for (int i = 0; i < 3; ++i)
        EXPECT_NO_THROW(engine.Step(1.0f / 60));
    EXPECT_TRUE(log.Has(LogLevel::Error, {"routine", "a gift without a reward"}));
    // The component keeps updating in all three frames, including those after its routine has
    // failed.
    EXPECT_EQ(breaks->updates, 3);
}

} // namespace
} // namespace ps
