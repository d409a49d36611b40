/*
 * Drives the title screen through its menu, the player search and the tutorial start, and checks
 * which of the menu, search and gold views are showing. Each test starts from a menu already
 * opened through the controller, then taps, calls the panel directly or lets time pass. The search
 * is timed, so tests wait past its longest duration to tell a finished search from a cancelled
 * one.
 */
#include "screens/MenuPanel.h"

#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "presentation/InfoPlayerUI.h"
#include "screens/LookingForGame.h"
#include "support/MatchScreensWorld.h"

#include <gtest/gtest.h>

namespace ps {
namespace {

using test::MatchScreensWorld;

// The title screen as the scene starts it: shown at once, its menu filled through the screen
// navigation.
class MenuPanelTest : public ::testing::Test {
  protected:
    MatchScreensWorld world;
    LookingForGame* looking = nullptr;

    void SetUp() override {
        // Set before Build, so the screen is built with this short range; the waits below rely on
        // 2 s being its upper end.
        world.titleContent.timeLookingForPlayer = {1, 2};
        world.Build();
        world.controller->ShowPanelInstantly(UIPanelName::TITLE_SCREEN);
        world.controller->InitMenu(world.human, world.computer);
        world.Step();
        looking = world.title->looking.Get();
        world.haptics.Clear();
    }

    // Looks at the whole hierarchy, so a view under a hidden ancestor counts as not shown. The
    // gold check reads only the object's own flag.
    bool MenuShown() const { return world.title->menu->ActiveInHierarchy(); }
    bool SearchShown() const { return looking->GameObject().ActiveInHierarchy(); }
    bool GoldShown() const { return world.gold->currencyDisplayerPannel->ActiveSelf(); }
};

TEST_F(MenuPanelTest, OpensOnTheMenuWithThePlayersBadge) {
    EXPECT_TRUE(MenuShown());
    EXPECT_FALSE(SearchShown());
    EXPECT_TRUE(GoldShown());
    EXPECT_EQ(world.title->playerInfo->textPseudo->GetText(), "Ada");
    EXPECT_EQ(world.title->playerInfo->textScore->text, "340");
}

TEST_F(MenuPanelTest, PlaySwapsInTheSearchAndHidesTheGoldUntilTheIntroStarts) {
    ASSERT_TRUE(world.Tap("PlayButton"));
    EXPECT_FALSE(MenuShown());
    EXPECT_TRUE(SearchShown());
    EXPECT_FALSE(GoldShown());
    EXPECT_TRUE(world.title->startLooking);
    EXPECT_TRUE(looking->isLooking);
    EXPECT_EQ(looking->textLooking->text, "Waiting for player...");
    // The menu's button went with its view.
    EXPECT_FALSE(world.Tap("PlayButton"));

    // Past the 2 s upper end, so the search is over whichever time was drawn.
    world.Seconds(2.1f);
    EXPECT_TRUE(world.intro->IsPlaying());
}

TEST_F(MenuPanelTest, BackToTheMenuCancelsTheSearchAndShowsTheGoldAgain) {
    world.title->StartLooking();
    world.Seconds(0.5f);
    world.title->DisplayMenu();
    EXPECT_TRUE(MenuShown());
    EXPECT_FALSE(SearchShown());
    EXPECT_TRUE(GoldShown());
    EXPECT_FALSE(world.title->startLooking);
    EXPECT_FALSE(looking->isLooking);
    // 3.5 s since the search began, so one that was still running would have started the intro by
    // now.
    world.Seconds(3);
    EXPECT_FALSE(world.intro->IsPlaying());
    EXPECT_NE(world.game->CurrentGameState, GameState::IN_GAME);
}

TEST_F(MenuPanelTest, BackToTheMenuWithoutASearchOnlySwapsTheViews) {
    world.gold->HideCurrencyDisplayer();
    // The search view is shown by hand, without StartLooking, so there is no search to cancel.
    // DisplayMenu must then leave the gold hidden, unlike after a real search.
    looking->GameObject().SetActive(true);
    world.title->menu->SetActive(false);
    world.title->DisplayMenu();
    EXPECT_TRUE(MenuShown());
    EXPECT_FALSE(SearchShown());
    EXPECT_FALSE(GoldShown());
}

TEST_F(MenuPanelTest, TheTutorialPlaysTheIntroAtOnceWithoutASearch) {
    world.gold->HideCurrencyDisplayer(); // as the match controller does for the tutorial
    world.controller->StartTutorial();
    EXPECT_TRUE(world.intro->IsPlaying());
    bool searchEverShown = false;
    // Checked after every frame, so a search view that flashes up for a single frame is caught
    // too. The bound of 120 ends the loop if the game never starts, and the next check then fails.
    for (int i = 0; i < 120 && world.game->CurrentGameState != GameState::IN_GAME; ++i) {
        world.Step();
        searchEverShown = searchEverShown || SearchShown() || looking->isLooking;
    }
    EXPECT_EQ(world.game->CurrentGameState, GameState::IN_GAME);
    EXPECT_FALSE(searchEverShown);
    EXPECT_TRUE(MenuShown()); // left as it was
}

} // namespace
} // namespace ps
