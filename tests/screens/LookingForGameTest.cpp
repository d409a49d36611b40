/*
 * Checks the search for an opponent: a countdown label that starts from the longest wait, and a
 * drawn wait after which the versus intro starts. Tests set timeLookingForPlayer as shortest and
 * longest wait before StartLooking, which writes the first label at once, then step the world and
 * read the label or the intro. StopLooking freezes the label and calls off a pending intro.
 */
#include "screens/LookingForGame.h"

#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "support/MatchScreensWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace ps {
namespace {

using test::MatchScreensWorld;

class LookingForGameTest : public ::testing::Test {
  protected:
    MatchScreensWorld world;
    LookingForGame* looking = nullptr;

    void SetUp() override {
        world.Build();
        looking = world.title->looking.Get();
        looking->GameObject().SetActive(true); // the title screen switches it on with the search
    }

    std::string Estimate() const { return looking->textEstimateTime->text; }

    // Seconds from StartLooking to the versus intro's start, watched for `limit` seconds.
    std::optional<double> WaitForIntro(float limit) {
        // The clock starts at this call, so it must directly follow StartLooking for the result to
        // be the true wait.
        const double start = Time::TimeAsDouble();
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            world.Step();
            if (world.intro->IsPlaying()) return Time::TimeAsDouble() - start;
        }
        return std::nullopt;
    }
};

TEST_F(LookingForGameTest, CountsDownFromTheLongestWaitWithoutStoppingAtZero) {
    looking->timeLookingForPlayer = {3, 8};
    looking->StartLooking();
    EXPECT_EQ(looking->textLooking->text, "Waiting for player...");
    EXPECT_EQ(Estimate(), "estimate time: 8s");
    world.Step();
    EXPECT_EQ(Estimate(), "estimate time: 8s");
    // 8 - 2.5 leaves 5.5 s, which the label shows as 6.
    world.Step(149); // 2.5 s after the start
    EXPECT_EQ(Estimate(), "estimate time: 6s");
    world.Step(30); // 3 s
    EXPECT_EQ(Estimate(), "estimate time: 5s");
    // 10 s in all, and 8 - 10 = -2: the value is not clamped.
    world.Seconds(7);
    EXPECT_EQ(Estimate(), "estimate time: -2s");
}

TEST_F(LookingForGameTest, ShowsTheLongestWaitInItsShortestForm) {
    looking->timeLookingForPlayer = {1, 7.5f};
    looking->StartLooking();
    EXPECT_EQ(Estimate(), "estimate time: 7.5s");
    world.Seconds(1.5f);
    EXPECT_EQ(Estimate(), "estimate time: 6s");
}

TEST_F(LookingForGameTest, FindsTheOpponentWithinTheWaitsEveryTime) {
    looking->timeLookingForPlayer = {3, 8};
    double shortest = 99, longest = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        // A fixed seed per round makes the draws repeatable while still varying them.
        world.engine.GetRng().Seed(seed);
        looking->StartLooking();
        const auto found = WaitForIntro(9);
        ASSERT_TRUE(found) << "seed " << seed;
        EXPECT_GE(*found, 3 - 1e-4);
        // The intro is only noticed after a step, so a wait may be seen up to one frame late.
        EXPECT_LE(*found, 8 + 1.0 / 60);
        shortest = std::min(shortest, *found);
        longest = std::max(longest, *found);
        // Finding an opponent does not end the search, so it is stopped before the next round.
        looking->StopLooking();
        world.Seconds(3); // the intro plays out
        // An intro still playing would be taken for the next round's.
        ASSERT_FALSE(world.intro->IsPlaying());
    }
    // The waits are drawn, not fixed.
    EXPECT_GT(longest - shortest, 1.0);
}

TEST_F(LookingForGameTest, EqualWaitsGiveExactlyThatWait) {
    looking->timeLookingForPlayer = {2, 2};
    looking->StartLooking();
    const auto found = WaitForIntro(3);
    ASSERT_TRUE(found);
    EXPECT_NEAR(*found, 2.0, 1e-4);
    EXPECT_EQ(world.haptics.Kinds().front(), HapticKind::HeavyImpact);
    // The countdown goes on after the opponent is "found".
    EXPECT_TRUE(looking->isLooking);
}

TEST_F(LookingForGameTest, StoppingBeforeTheWaitEndsMeansNoIntro) {
    looking->timeLookingForPlayer = {1, 1.5f};
    looking->StartLooking();
    // Below the shortest wait of 1 s, so no draw can have come due yet.
    world.Seconds(0.9f);
    looking->StopLooking();
    const std::string frozen = Estimate();
    // Watches well beyond the longest wait of 1.5 s.
    EXPECT_FALSE(WaitForIntro(3));
    EXPECT_FALSE(looking->isLooking);
    EXPECT_EQ(Estimate(), frozen);
    EXPECT_TRUE(world.haptics.played.empty());
}

} // namespace
} // namespace ps
