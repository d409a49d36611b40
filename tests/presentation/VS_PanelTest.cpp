#include "presentation/VS_Panel.h"

#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "support/CaseName.h"
#include "support/MatchScreensWorld.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace ps {
namespace {

using test::MatchScreensWorld;

// What the intro did, as seconds after PlayAnimation.
struct Timeline {
    std::vector<double> matchStarts;
    std::vector<std::pair<double, HapticKind>> haptics;
    std::optional<double> emblemOn, emblemOff, panelOff;
};

class VS_PanelTest : public ::testing::Test {
  protected:
    MatchScreensWorld world;

    void SetUp() override {
        world.Build();
        world.haptics.Clear();
    }

    SceneObject& Emblem() const { return *world.intro->VS_trans; }

    // Runs the intro for `seconds`, frame by frame. A started match is put back to its initial
    // state at once, so a second StartSession would show as a second start.
    Timeline Run(float seconds) {
        Timeline out;
        const double start = Time::TimeAsDouble();
        world.intro->PlayAnimation();
        std::size_t seenHaptics = 0;
        bool emblemWasOn = false, panelWasOn = world.intro->GameObject().ActiveSelf();
        const int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) {
            world.Step();
            const double at = Time::TimeAsDouble() - start;
            if (world.game->CurrentGameState == GameState::IN_GAME) {
                out.matchStarts.push_back(at);
                world.game->CurrentGameState = GameState::INITIAL_STATE;
            }
            for (; seenHaptics < world.haptics.played.size(); ++seenHaptics)
                out.haptics.emplace_back(at, world.haptics.played[seenHaptics].kind);
            const bool emblemOn = Emblem().ActiveSelf();
            if (emblemOn && !emblemWasOn && !out.emblemOn) out.emblemOn = at;
            if (!emblemOn && emblemWasOn) out.emblemOff = at;
            emblemWasOn = emblemOn;
            const bool panelOn = world.intro->GameObject().ActiveSelf();
            if (!panelOn && panelWasOn) out.panelOff = at;
            panelWasOn = panelOn;
        }
        return out;
    }
};

constexpr double OneFrame = 1.0 / 60;

class VS_PanelDelayTest : public VS_PanelTest, public ::testing::WithParamInterface<float> {};

TEST_P(VS_PanelDelayTest, StartsTheMatchOnceAtTheCloseTimePlusTheDelayAndFollowsTheTimeline) {
    const float delay = GetParam();
    world.intro->delayStart = delay;
    const Timeline t = Run(delay + 1.5f);

    ASSERT_EQ(t.matchStarts.size(), 1u);
    EXPECT_NEAR(t.matchStarts[0], 0.15 + delay, 1e-4);

    // Closed (medium), emblem landed (heavy), opened (medium), plus the match start's own
    // medium pulse, which comes from the match controller.
    ASSERT_EQ(t.haptics.size(), 4u);
    EXPECT_EQ(t.haptics[0].second, HapticKind::MediumImpact);
    EXPECT_NEAR(t.haptics[0].first, 0.15, 1e-4);
    EXPECT_EQ(t.haptics[1].second, HapticKind::HeavyImpact);
    // A slide started by a delayed call moves in that same frame already, so it lands up to a
    // frame before its nominal end.
    EXPECT_NEAR(t.haptics[1].first, 0.45 - OneFrame / 2, OneFrame / 2 + 1e-4);
    EXPECT_EQ(t.haptics[2].second, HapticKind::MediumImpact);
    EXPECT_NEAR(t.haptics[2].first, 0.15 + delay, 1e-4);
    EXPECT_EQ(t.haptics[3].second, HapticKind::MediumImpact);
    EXPECT_NEAR(t.haptics[3].first, 0.15 + delay + 0.2 - OneFrame / 2, OneFrame / 2 + 1e-4);

    ASSERT_TRUE(t.emblemOn && t.emblemOff && t.panelOff);
    EXPECT_NEAR(*t.emblemOn, 0.3, 1e-4);
    EXPECT_NEAR(*t.emblemOff, 0.15 + delay, 1e-4);
    EXPECT_NEAR(*t.panelOff, t.haptics[3].first, 1e-9);
    EXPECT_FALSE(world.intro->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Delays, VS_PanelDelayTest, ::testing::Values(1.5f, 0.4f, 0.9f),
                         test::NamedBy([](float seconds) { return fmt::format("{:g} seconds", seconds); }));

TEST_F(VS_PanelTest, ShowsBothSidesAndClosesTheHalvesFromOffScreen) {
    world.intro->PlayAnimation();
    EXPECT_TRUE(world.intro->GameObject().ActiveSelf());
    EXPECT_EQ(world.intro->nameText_player->text, "Ada");
    EXPECT_EQ(world.intro->scoreText_player->text, "340");
    EXPECT_EQ(world.intro->nameText_Opponent->text, "Grimble");
    EXPECT_EQ(world.intro->scoreText_Opponent->text, "415");
    Transform& lower = world.intro->sizeRight->GetTransform();
    Transform& upper = world.intro->sizeLeft->GetTransform();
    EXPECT_EQ(lower.LocalPosition(), Vec3(0, -750, 0));
    EXPECT_EQ(upper.LocalPosition(), Vec3(0, 750, 0));
    EXPECT_FALSE(Emblem().ActiveSelf());
    EXPECT_NEAR(Emblem().GetTransform().LocalScale().x, 1.4f, 1e-6);

    world.Step(9);
    EXPECT_NEAR(lower.LocalPosition().y, 0, 1e-3);
    EXPECT_NEAR(upper.LocalPosition().y, 0, 1e-3);
    world.Seconds(0.35f); // the emblem has landed at its own size
    EXPECT_TRUE(Emblem().ActiveSelf());
    EXPECT_NEAR(Emblem().GetTransform().LocalScale().x, 1.0f, 1e-5);
}

TEST_F(VS_PanelTest, ASecondStartWhileItPlaysIsIgnored) {
    world.intro->PlayAnimation();
    world.Seconds(0.5f);
    const Timeline t = Run(2.5f); // starts again at 0.5 s: ignored
    EXPECT_EQ(t.matchStarts.size(), 1u);
    EXPECT_TRUE(world.log.Has(LogLevel::Warning, {"already playing"}));

    // Once it is over, the next match's intro may run.
    const Timeline again = Run(2.5f);
    EXPECT_EQ(again.matchStarts.size(), 1u);
}

} // namespace
} // namespace ps
