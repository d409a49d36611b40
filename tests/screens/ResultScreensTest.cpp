/*
 * Plays the win and loss screens frame by frame and checks their numbers, scales, haptic pulses,
 * stored gold and next-game requests at chosen moments. Win or Lose opens a screen through the
 * navigation controller and then clears the haptics, so a test's clock starts when they return.
 * Waits add up: a check depends on the sum of the Seconds and Step calls before it, at 60 frames a
 * second. Collecting passes through the gold counter, PlayerPrefs and the game manager, whose
 * retries field counts the next games asked for.
 */
#include "screens/GameOverPanel.h"
#include "screens/RewardPanel.h"
#include "screens/SuccessPanel.h"

#include "common/UserConfig.h"
#include "platform/core/Trace.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "support/MatchScreensWorld.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace ps {
namespace {

using test::MatchScreensWorld;

float ScaleOf(const Ref<SceneObject>& o) {
    // The x axis stands for the whole scale: 0 is hidden, 1 is full size, and above 1 is a pop or
    // punch.
    return o->GetTransform().LocalScale().x;
}
float ScaleOf(const Ref<Text>& t) {
    return t->GetTransform().LocalScale().x;
}

// Counts medium impacts and ignores other haptic kinds, so a pulse of another kind would not
// disturb the expected numbers.
int MediumPulses(const FakeHaptics& haptics) {
    int n = 0;
    for (HapticKind k : haptics.Kinds())
        n += k == HapticKind::MediumImpact;
    return n;
}

class ResultScreensTest : public ::testing::Test {
  protected:
    MatchScreensWorld world;

    // GoogleTest makes a new fixture for each test, so scores and panels start from a newly built
    // world.
    void SetUp() override { world.Build(); }

    // A win as the match controller ends it: the screen shows, the gold is pending, the screen
    // is prepared through the navigation.
    SuccessPanel& Win(int pendingGold, int rankWin) {
        // The gold has to be pending before InitSuccessPanel, since the gain is already on the
        // label when Win returns.
        world.controller->ShowPanel(UIPanelName::LEVEL_SUCCESS, true);
        world.gold->AddTMPCurrency(pendingGold);
        world.controller->InitSuccessPanel(world.human, rankWin);
        world.haptics.Clear();
        return *world.success;
    }
    GameOverPanel& Lose(int rankLoose) {
        // Here the panel is prepared before it is shown, the reverse of Win.
        world.controller->InitGameOver(world.human, rankLoose);
        world.controller->ShowPanel(UIPanelName::GAME_OVER, true);
        world.haptics.Clear();
        return *world.gameOver;
    }
};

TEST_F(ResultScreensTest, SuccessPopsTheGainThenCountsThePointsAndGrowsTheButtons) {
    SuccessPanel& s = Win(45, 120);
    EXPECT_EQ(s.reward->goldText->text, "45");
    EXPECT_EQ(world.pendingGold->text, "+45");
    EXPECT_EQ(s.textRank->text, "340");
    EXPECT_EQ(s.currentRankToGo, 460);
    EXPECT_EQ(s.textWinRank->text, "+120");
    // The tilt may be anything within 15 degrees either way, so the range is checked with a small
    // margin for rounding. The angle must come back signed: 350 instead of -10 would fail.
    const float tilt = s.textWinRank->GetTransform().LocalEulerAngles().z;
    EXPECT_TRUE(tilt >= -15.001f && tilt <= 15.001f) << tilt;
    EXPECT_FLOAT_EQ(ScaleOf(s.textWinRank), 1.4f);
    EXPECT_FALSE(s.textWinRank->GameObject().ActiveSelf());
    EXPECT_EQ(ScaleOf(s.CollectButton), 0);
    EXPECT_EQ(ScaleOf(s.CollectButtonDouble), 0);

    // The two waits straddle 0.75 s, the moment the gain label appears: hidden at 0.74 s, shown at
    // 0.76 s.
    world.Seconds(0.74f);
    EXPECT_FALSE(s.textWinRank->GameObject().ActiveSelf());
    world.Seconds(0.02f);
    EXPECT_TRUE(s.textWinRank->GameObject().ActiveSelf());
    world.Seconds(0.16f);
    EXPECT_NEAR(ScaleOf(s.textWinRank), 1, 1e-4);

    world.Seconds(0.32f); // 1.24 s: nothing counted yet
    EXPECT_EQ(s.textRank->text, "340");
    EXPECT_TRUE(world.haptics.played.empty());
    // At 1.37 s the count, which runs from 1.25 s to 1.5 s, is 0.12 / 0.25 done, near 398 of the
    // way from 340 to 460. A frame adds 120 / 15 = 8 points, so the bounds leave room for a frame
    // or two either way.
    world.Seconds(0.13f); // halfway through the count
    const int halfway = std::stoi(s.textRank->text);
    EXPECT_GT(halfway, 380);
    EXPECT_LT(halfway, 420);
    EXPECT_GT(ScaleOf(s.CollectButton), 0.3f);
    EXPECT_LT(ScaleOf(s.CollectButton), 0.7f);
    EXPECT_GT(ScaleOf(s.textRank), 1.0f); // punched
    world.Seconds(0.15f);                 // 1.52 s
    EXPECT_EQ(s.textRank->text, "460");
    EXPECT_FLOAT_EQ(ScaleOf(s.CollectButton), 1);
    EXPECT_FLOAT_EQ(ScaleOf(s.CollectButtonDouble), 1);
    // Every update of the count after the first changed the value: one pulse each.
    EXPECT_EQ(MediumPulses(world.haptics), 15);
    world.Seconds(0.1f);
    EXPECT_FLOAT_EQ(ScaleOf(s.textRank), 1); // the last punch is back to size
}

// A pulse depends on the shown value differing from the start, not from the previous update.
// Adding 3 points in 15 updates moves 0.2 at a time: updates 3 to 7 show 341, 8 to 12 show 342 and
// 13 to 15 show 343, and they pulse even when the text stays the same.
TEST_F(ResultScreensTest, TheTickFollowsEveryUpdateOnceTheValueHasLeftItsStart) {
    SuccessPanel& s = Win(10, 3);
    world.Seconds(1.6f);
    EXPECT_EQ(s.textRank->text, "343");
    // 15 updates; the value first leaves 340 at the third (340.6 rounds to 341): 13 pulses,
    // though it changed only three times.
    EXPECT_EQ(MediumPulses(world.haptics), 13);
}

TEST_F(ResultScreensTest, WithVibrationOffTheCountIsSilentButStillPunches) {
    UserConfig::SetVibration(false);
    SuccessPanel& s = Win(10, 100);
    // 1.38 s falls inside the count, while punches are still being given; after it the scale would
    // be back to 1.
    world.Seconds(1.38f);
    EXPECT_GT(ScaleOf(s.textRank), 1.0f);
    world.Seconds(0.3f);
    EXPECT_EQ(s.textRank->text, "440");
    EXPECT_TRUE(world.haptics.played.empty());
}

TEST_F(ResultScreensTest, CollectingMovesTheGoldStoresItAtOnceAndStartsTheNextGame) {
    SuccessPanel& s = Win(45, 120);
    world.Seconds(1.6f);
    ASSERT_TRUE(world.Tap("CollectButton"));
    // Stored before any count ends.
    EXPECT_EQ(PlayerPrefs::GetInt(CurrencyManager::CurrencyAmountKey, -1), 45);
    EXPECT_EQ(world.gold->totalCurrency, 45);
    EXPECT_TRUE(s.Collected());

    // Halfway through the one-second transfer the box has fallen from 45 and the total has risen
    // from 0, so both are near 22.
    world.Seconds(0.5f);
    const int box = std::stoi(s.reward->goldText->text);
    const int total = std::stoi(world.gold->currencyText->text);
    EXPECT_GT(box, 10);
    EXPECT_LT(box, 35);
    EXPECT_GT(total, 10);
    EXPECT_LT(total, 35);
    EXPECT_EQ(ScaleOf(s.CollectButton), 0); // shrunk in 0.25 s
    EXPECT_FALSE(world.Tap("CollectButton"));

    world.Seconds(0.55f);
    EXPECT_EQ(s.reward->goldText->text, "0");
    EXPECT_EQ(world.pendingGold->text, "+0");
    EXPECT_EQ(world.gold->currencyText->text, "45");
    // The next game starts 1.5 s after the press; two more frames reach about 1.51 s.
    world.Seconds(0.43f); // 1.48 s after the press
    EXPECT_EQ(world.game->retries, 0);
    world.Step(2);
    EXPECT_EQ(world.game->retries, 1);
    // The long wait would expose a second start or a second payment.
    world.Seconds(2);
    EXPECT_EQ(world.game->retries, 1);
    EXPECT_EQ(PlayerPrefs::GetInt(CurrencyManager::CurrencyAmountKey, -1), 45);
}

TEST_F(ResultScreensTest, CollectingDuringTheCountLetsItFinishAndPaysOnce) {
    SuccessPanel& s = Win(30, 120);
    // 1.32 s is inside both the count and the buttons' growth, so the shrinking has to win over a
    // growth still under way. Collect is called directly, so the second call reaches the panel
    // whatever the button's size.
    world.Seconds(1.32f);
    s.Collect();
    s.Collect(); // a second tap while the buttons shrink
    world.Seconds(0.25f);
    EXPECT_EQ(s.textRank->text, "460");
    EXPECT_EQ(ScaleOf(s.CollectButton), 0);
    EXPECT_EQ(ScaleOf(s.CollectButtonDouble), 0);
    world.Seconds(1.5f);
    EXPECT_EQ(PlayerPrefs::GetInt(CurrencyManager::CurrencyAmountKey, -1), 30);
    EXPECT_EQ(world.game->retries, 1);
}

TEST_F(ResultScreensTest, DoublingShowsTheNewGoldAtOnceAndCollectsByItself) {
    SuccessPanel& s = Win(45, 120);
    world.Seconds(1.6f);
    s.HideButton(); // the rewarded button does so when its ad starts
    s.DoubleCurrency();
    EXPECT_EQ(s.reward->goldText->text, "90");
    EXPECT_EQ(world.gold->TMPCurrency, 90);
    // Doubling collects after 0.25 s: not yet at 0.20 s, done at 0.27 s.
    world.Seconds(0.2f);
    EXPECT_FALSE(s.Collected());
    world.Seconds(0.07f);
    EXPECT_TRUE(s.Collected());
    EXPECT_EQ(PlayerPrefs::GetInt(CurrencyManager::CurrencyAmountKey, -1), 90);
    world.Seconds(1.6f);
    EXPECT_EQ(world.gold->currencyText->text, "90");
    EXPECT_EQ(world.game->retries, 1);
}

TEST_F(ResultScreensTest, AnAdClosedWithoutRewardBringsTheButtonsBack) {
    SuccessPanel& s = Win(45, 120);
    world.Seconds(1.6f);
    s.HideButton();
    // Longer than the 0.25 s shrink, so the buttons are fully gone before they are asked back.
    world.Seconds(0.3f);
    EXPECT_EQ(ScaleOf(s.CollectButton), 0);
    s.DisplayButton();
    world.Seconds(0.3f);
    EXPECT_FLOAT_EQ(ScaleOf(s.CollectButton), 1);
    EXPECT_TRUE(world.Tap("CollectButton"));
}

TEST_F(ResultScreensTest, ALossCountsThePointsDownWhileContinueGrows) {
    GameOverPanel& g = Lose(60);
    EXPECT_EQ(g.textRank->text, "340");
    EXPECT_EQ(g.textLoseRank->text, "-60");
    EXPECT_FLOAT_EQ(ScaleOf(g.textLoseRank), 1.4f);
    EXPECT_FALSE(g.textLoseRank->GameObject().ActiveSelf());
    EXPECT_EQ(ScaleOf(g.continueButton), 0);
    // Whole frames are stepped to land on the edge: 44 frames are 0.733 s and the 45th reaches
    // 0.75 s.
    world.Step(44);
    EXPECT_FALSE(g.textLoseRank->GameObject().ActiveSelf());
    world.Step(1); // 0.75 s
    EXPECT_TRUE(g.textLoseRank->GameObject().ActiveSelf());
    world.Step(29); // 1.23 s
    EXPECT_EQ(g.textRank->text, "340");
    EXPECT_EQ(ScaleOf(g.continueButton), 0);
    world.Seconds(0.28f);
    EXPECT_EQ(g.textRank->text, "280");
    EXPECT_FLOAT_EQ(ScaleOf(g.continueButton), 1);
    // Losing 60 points in 15 updates takes 4 at a time, so the value has left 340 at the first
    // update and none goes without a pulse.
    EXPECT_EQ(MediumPulses(world.haptics), 15);

    ASSERT_TRUE(world.Tap("ContinueButton"));
    // Continue asks for the next game at once, without the delay that follows collecting a win.
    EXPECT_EQ(world.game->retries, 1);
}

TEST_F(ResultScreensTest, ALossOfNothingShowsOnlyTheContinueButtonAfterAMoment) {
    // Set before Lose, because InitGameOver takes the starting points from the player.
    world.human->currentScore = 0;
    GameOverPanel& g = Lose(0);
    EXPECT_EQ(g.textRank->text, "0");
    EXPECT_FALSE(g.textLoseRank->GameObject().ActiveSelf());
    world.Seconds(0.15f);
    EXPECT_NEAR(ScaleOf(g.continueButton), 0, 1e-5);
    // With nothing to count, the button grows from 0.15 s to 0.4 s; at 0.28 s it is about half
    // size.
    world.Seconds(0.13f);
    EXPECT_GT(ScaleOf(g.continueButton), 0.3f);
    EXPECT_LT(ScaleOf(g.continueButton), 0.7f);
    world.Seconds(0.13f);
    EXPECT_FLOAT_EQ(ScaleOf(g.continueButton), 1);
    // Waits well past 0.75 s and 1.5 s, when a real loss would have shown its label and finished
    // its count.
    world.Seconds(2);
    EXPECT_FALSE(g.textLoseRank->GameObject().ActiveSelf());
    EXPECT_EQ(g.textRank->text, "0");
    EXPECT_TRUE(world.haptics.played.empty());
}

TEST_F(ResultScreensTest, RankedPointChangesAreTraced) {
    test::TempFolder folder;
    const auto path = folder / "trace.jsonl";
    ASSERT_TRUE(Trace::Open(path.string()));
    Win(20, 75);
    world.human->currentScore = 0;
    Lose(0);
    // Closed before reading, so that the records are complete in the file.
    Trace::Close();

    std::vector<nlohmann::json> ranked;
    std::ifstream in(path);
    // The trace holds one JSON object per line, so lines are parsed separately and records of
    // other types are passed over.
    for (std::string line; std::getline(in, line);) {
        auto record = nlohmann::json::parse(line);
        if (record["type"] == "ranked_points") ranked.push_back(record);
    }
    // Stops the test here if a record is missing, since the checks below index both. The loss of 0
    // must be traced too.
    ASSERT_EQ(ranked.size(), 2u);
    EXPECT_EQ(ranked[0]["from"], 340);
    EXPECT_EQ(ranked[0]["to"], 415);
    EXPECT_EQ(ranked[0]["change"], 75);
    EXPECT_EQ(ranked[1]["from"], 0);
    EXPECT_EQ(ranked[1]["change"], 0);
}

} // namespace
} // namespace ps
