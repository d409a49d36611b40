/*
 * Checks calls that a component schedules by name to run after a delay. Caller registers its
 * methods under their names, Invoke or InvokeRepeating schedules one, and the engine runs what is
 * due as Frames steps it by 1/60 s at a time. Time moves only through those steps, so counters
 * read between them show exactly which calls have run.
 */
#include "platform/core/Engine.h"
#include "platform/core/Prefab.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ps;

namespace {

class Caller : public Component {
  public:
    // A name has to be registered before Invoke can accept it.
    Caller() {
        PS_INVOCABLE(CheckScore);
        PS_INVOCABLE(NextManche);
        PS_INVOCABLE(Chain);
    }
    void CheckScore() {
        log.push_back(std::string("CheckScore@") + std::to_string(Time::FrameCount()));
        ++checks;
    }
    void NextManche() { ++rounds; }
    void Chain() {
        ++chains;
        Invoke("Chain", 0); // a zero delay inside the pass waits for the next pass
    }
    std::vector<std::string> log;
    int checks = 0, rounds = 0, chains = 0;
};

class DelayedCallTest : public ::testing::Test {
  protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(1.0f / 60);
    }
    // Must be declared before caller, whose initialiser already uses the engine.
    Engine engine{1};
    Caller* caller = engine.GetScene().CreateObject("c")->AddComponent<Caller>();
};

TEST_F(DelayedCallTest, RunsAfterItsDelayOnce) {
    caller->Invoke("CheckScore", 0.5f);
    EXPECT_TRUE(caller->IsInvoking("CheckScore"));
    // 29 frames are 0.483 s and 31 are 0.517 s. Checking either side of frame 30 keeps float
    // rounding from deciding the result.
    Frames(29);
    EXPECT_EQ(caller->checks, 0);
    Frames(2);
    EXPECT_EQ(caller->checks, 1);
    EXPECT_FALSE(caller->IsInvoking("CheckScore"));
    Frames(60);
    EXPECT_EQ(caller->checks, 1);
}

TEST_F(DelayedCallTest, ZeroAndNegativeDelaysRunAtTheNextPass) {
    caller->Invoke("CheckScore", 0);
    caller->Invoke("CheckScore", -3);
    EXPECT_EQ(caller->checks, 0) << "never synchronously";
    Frames(1);
    EXPECT_EQ(caller->checks, 2);
}

TEST_F(DelayedCallTest, ZeroDelayFromInsideThePassWaitsAFrame) {
    caller->Invoke("Chain", 0);
    Frames(1);
    EXPECT_EQ(caller->chains, 1);
    // One link per frame: 1 + 3 frames give 4 runs.
    Frames(3);
    EXPECT_EQ(caller->chains, 4);
}

TEST_F(DelayedCallTest, CancelByNameLeavesOthers) {
    caller->Invoke("CheckScore", 0.1f);
    caller->Invoke("NextManche", 0.1f);
    caller->CancelInvoke("CheckScore");
    EXPECT_FALSE(caller->IsInvoking("CheckScore"));
    EXPECT_TRUE(caller->IsInvoking("NextManche"));
    Frames(10);
    EXPECT_EQ(caller->checks, 0);
    EXPECT_EQ(caller->rounds, 1);
}

TEST_F(DelayedCallTest, RepeatingRunsAtItsRateUntilCancelled) {
    caller->InvokeRepeating("NextManche", 0.5f, 0.25f);
    Frames(60); // 1 s: at 0.5, 0.75, 1.0
    EXPECT_EQ(caller->rounds, 3);
    // Without a name, it cancels the repeating call too.
    caller->CancelInvoke();
    Frames(60);
    EXPECT_EQ(caller->rounds, 3);
}

TEST_F(DelayedCallTest, DestroyedOrInactiveComponentsNeverRun) {
    caller->Invoke("CheckScore", 0.1f);
    caller->GameObject().SetActive(false);
    // Ten frames are 0.167 s, well past the 0.1 s delay.
    Frames(10);
    EXPECT_EQ(caller->checks, 0);
    caller->GameObject().SetActive(true);
    Frames(10);
    EXPECT_EQ(caller->checks, 0) << "a call that fell due while inactive is dropped";

    Caller* other = engine.GetScene().CreateObject("d")->AddComponent<Caller>();
    other->Invoke("CheckScore", 0.1f);
    Destroy(&other->GameObject());
    Frames(10);
    // The call must leave the schedule, not just be skipped when due.
    EXPECT_EQ(engine.Calls().PendingCount(), 0u);
}

TEST_F(DelayedCallTest, UnknownNameIsRefusedNotScheduled) {
    caller->Invoke("NoSuchStep", 0);
    EXPECT_FALSE(caller->IsInvoking());
}

TEST_F(DelayedCallTest, DueCallsRunInDueOrder) {
    std::vector<int> order;
    caller->RegisterInvocable("A", [&] { order.push_back(1); });
    caller->RegisterInvocable("B", [&] { order.push_back(2); });
    // Scheduled first but due second, so the order must come from the due times.
    caller->Invoke("B", 0.02f);
    caller->Invoke("A", 0.01f);
    Frames(3);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

} // namespace
