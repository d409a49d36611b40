/*
 * Runs the headless driver on a bare engine and checks when it stops and how long its frames are.
 * A probe component in the scene counts its own updates, so the driver's reported frame count is
 * compared with what the game really lived through. The ends covered are a frame limit, a time
 * limit, a quit from inside the game and a stop callback.
 */
#include "app/HeadlessDriver.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "support/CaseName.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace ps {
namespace {

// Checks every frame's length and asks the game to quit at a given frame.
class FrameProbe : public Component {
  public:
    // Zero means the probe never asks to quit.
    std::uint64_t quitAtFrame = 0;
    int frames = 0;
    bool allExact = true;
    void Update() override {
        ++frames;
        // Exact float equality is meant: the step must be the constant itself, and one wrong frame
        // keeps the flag false for the rest of the run.
        allExact = allExact && Time::UnscaledDeltaTime() == 1.0f / 60.0f && Time::DeltaTime() == 1.0f / 60.0f;
        if (quitAtFrame != 0 && Time::FrameCount() == quitAtFrame) GetScene().GetEngine().RequestQuit();
    }
};

struct LimitCase {
    // An empty optional leaves that limit out; with both set, the earlier one ends the run, so 700
    // frames against 10 seconds at 60 a second gives 600.
    HeadlessDriver::Limits limits;
    std::uint64_t expectedFrames;
};

class HeadlessDriverLimits : public testing::TestWithParam<LimitCase> {};

TEST_P(HeadlessDriverLimits, StopsAtTheFirstLimitReached) {
    Engine engine(7);
    FrameProbe* probe = engine.GetScene().CreateObject("Probe")->AddComponent<FrameProbe>();
    HeadlessDriver driver(engine, 60);
    auto result = driver.Run(GetParam().limits, {});
    EXPECT_EQ(result.frames, GetParam().expectedFrames);
    EXPECT_EQ(probe->frames, static_cast<int>(GetParam().expectedFrames));
    EXPECT_TRUE(probe->allExact);
    EXPECT_FALSE(result.stopRequested);
    // 1/60 has no exact binary form, hence the tolerance.
    EXPECT_NEAR(result.gameSeconds, static_cast<double>(GetParam().expectedFrames) / 60.0, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Table, HeadlessDriverLimits,
                         testing::Values(LimitCase{{.frames = 600, .seconds = {}}, 600},
                                         LimitCase{{.frames = {}, .seconds = 10.0}, 600},
                                         LimitCase{{.frames = {}, .seconds = 2.5}, 150},
                                         LimitCase{{.frames = {}, .seconds = 0.001}, 1},
                                         LimitCase{{.frames = 100, .seconds = 10.0}, 100},
                                         LimitCase{{.frames = 700, .seconds = 10.0}, 600}),
                         test::NamedBy([](const LimitCase& c) {
                             std::string name;
                             if (c.limits.frames) name += std::to_string(*c.limits.frames) + " frames ";
                             if (c.limits.seconds) name += fmt::format("{:g} seconds", *c.limits.seconds);
                             return name;
                         }));

TEST(HeadlessDriver, EndsWhenTheGameQuitsOrAStopIsRequested) {
    Engine engine(7);
    FrameProbe* probe = engine.GetScene().CreateObject("Probe")->AddComponent<FrameProbe>();
    probe->quitAtFrame = 7;
    // With no limits and a callback that always declines, only the probe's quit can end this run;
    // the quitting frame still counts.
    auto result = HeadlessDriver(engine, 60).Run({}, [] { return false; });
    EXPECT_EQ(result.frames, 7u);
    EXPECT_FALSE(result.stopRequested);

    Engine other(7);
    int asked = 0;
    // The third question comes after the third frame, so three frames are expected, far below the
    // limit of 100.
    result = HeadlessDriver(other, 60).Run({.frames = 100, .seconds = {}}, [&] { return ++asked == 3; });
    EXPECT_EQ(result.frames, 3u);
    EXPECT_TRUE(result.stopRequested);
}

TEST(HeadlessDriver, TheFrameLengthFollowsTheFrameRate) {
    Engine engine(7);
    HeadlessDriver driver(engine, 30);
    EXPECT_FLOAT_EQ(driver.FrameLength(), 1.0f / 30.0f);
    auto result = driver.Run({.frames = {}, .seconds = 1.0}, {});
    EXPECT_EQ(result.frames, 30u);
}

} // namespace
} // namespace ps
