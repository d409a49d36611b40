/*
 * Tests the reward buttons inside the match screens, with a started ad controller, a fake ad
 * service and fake analytics behind them. RewardedScreens sets all this up so that a rewarded ad
 * is ready before a test begins. A test then uses a button and, where an ad runs, plays the
 * service's part with Watch or Close. It lets frames pass so that the reward and the animations
 * can run, and reads the gold and the state of the buttons.
 */
#include "ads/MonetizationManager.h"
#include "ads/RB_FreeCurrency.h"
#include "ads/RB_RewardMultiplier.h"
#include "ads/Rewarded_X2Currency.h"
#include "app/scene/AdObjects.h"
#include "platform/content/ContentDocument.h"
#include "platform/core/Log.h"
#include "platform/services/AdService.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/FakeAdService.h"
#include "platform/services/FakeAnalytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/MatchScreensWorld.h"

#include <gtest/gtest.h>

namespace ps::test {
namespace {

constexpr const char* Unit = "unit-rewarded";

// The match screens with the scene's double-gold wiring, a started ad controller on a fake
// service and a rewarded ad ready.
struct RewardedScreens {
    // The order of these members matters: the scopes make the fakes current before the world is
    // built, and since members are destroyed in reverse, the world goes first, then the scopes,
    // then the fakes they refer to.
    FakeAdService ads;
    FakeAnalytics analytics;
    AdService::Scope adsScope{ads};
    AnalyticsService::Scope analyticsScope{analytics};
    MatchScreensWorld world;
    MonetizationManager* controller = nullptr;

    RewardedScreens() {
        // The list is static and outlives a world, so it is emptied here and again in the
        // destructor.
        MonetizationManager::rewardedButtons.clear();
        SceneObject* o = world.engine.GetScene().CreateObject("MonetizationManager");
        // Kept inactive while the component is added, so that the ad unit is set before the
        // controller starts.
        o->SetActive(false);
        controller = o->AddComponent<MonetizationManager>();
        controller->rewardedAdUnitId = Unit;
        o->SetActive(true);
        world.Build();
        std::vector<SceneObject*> roots;
        AdObjects::Build(world.engine.GetScene(), ContentDocument(), world.success, roots);
        for (SceneObject* r : roots)
            r->SetActive(true); // this load's copy of the controller gives way to the first
        world.Step();
        ads.CompleteInitialization();
        ads.FinishLoad(ads.rewardedEvents, Unit);
        world.Seconds(0.5f);
    }
    ~RewardedScreens() { MonetizationManager::rewardedButtons.clear(); }

    SuccessPanel& Win(int pendingGold) {
        world.controller->ShowPanel(UIPanelName::LEVEL_SUCCESS, true);
        world.gold->AddTMPCurrency(pendingGold);
        world.controller->InitSuccessPanel(world.human, 10);
        world.Seconds(1.6f); // the buttons have grown in
        return *world.success;
    }
    static float ScaleOf(const Ref<SceneObject>& o) { return o->GetTransform().LocalScale().x; }
};

TEST(DoubleGold, AWatchedAdDoublesThePendingGoldAndCollectsIt) {
    RewardedScreens r;
    SuccessPanel& s = r.Win(40);
    ASSERT_TRUE(r.world.Tap("CollectButtonDouble"));
    EXPECT_EQ(r.ads.shown, std::vector<std::string>{std::string("rewarded:") + Unit});
    EXPECT_TRUE(r.analytics.DesignIds().back().starts_with("Rewarded:Displayed:DoubleGold"));
    r.world.Seconds(0.3f);
    EXPECT_EQ(RewardedScreens::ScaleOf(s.CollectButton), 0); // both shrink while the ad runs

    r.ads.Watch(Unit);
    r.world.Seconds(0.5f);
    EXPECT_TRUE(s.Collected());
    // The pending 40 is doubled to 80 and added to a total of 0.
    EXPECT_EQ(r.world.gold->totalCurrency, 80);
    r.world.Seconds(2);
    EXPECT_EQ(r.world.game->retries, 1);
}

TEST(DoubleGold, AnAdClosedEarlyOrMissingLeavesTheScreenUsable) {
    for (bool adReady : {true, false}) {
        SCOPED_TRACE(adReady ? "closed early" : "no ad ready");
        RewardedScreens r;
        SuccessPanel& s = r.Win(40);
        if (!adReady) {
            // The button was enabled, but the ad was used up meanwhile.
            r.ads.ShowRewardedAd(Unit);
            r.ads.shown.clear();
        }
        ASSERT_TRUE(r.world.Tap("CollectButtonDouble"));
        // Without an ad the press itself leads to the closed outcome, so there is no event to
        // raise.
        if (adReady) r.ads.Close(r.ads.rewardedEvents, Unit);
        r.world.Seconds(0.5f);
        EXPECT_FALSE(s.Collected());
        EXPECT_EQ(RewardedScreens::ScaleOf(s.CollectButton), 1); // grown back
        ASSERT_TRUE(r.world.Tap("CollectButton"));
        // The failed ad has not touched the pending gold: the plain button pays the 40, not 80.
        EXPECT_EQ(r.world.gold->totalCurrency, 40);
    }
}

TEST(FreeGold, ShowsItsAmountAndPaysItForEveryWatchedAd) {
    RewardedScreens r;
    SceneObject* o = r.world.Object("FreeGold");
    auto* button = o->AddComponent<RB_FreeCurrency>();
    button->buttonPlay = o->AddComponent<Button>();
    button->RewardAmountDisplayer = r.world.Object("FreeGoldText", o)->AddComponent<Text>();
    r.world.Step();
    EXPECT_EQ(button->RewardAmountDisplayer->text, "+100");
    const int before = r.world.gold->totalCurrency;
    for (int i = 1; i <= 2; ++i) {
        ASSERT_TRUE(button->buttonPlay->interactable) << i;
        button->ShowRewardedVideo("FreeGold");
        r.ads.Watch(Unit);
        r.world.Step();
        // Each watched ad pays 100 once: 100 more than before after the first pass, 200 after the
        // second.
        EXPECT_EQ(r.world.gold->totalCurrency, before + 100 * i);
        // The reward does not turn the button back on; that waits for the next ad, which is made
        // ready below.
        EXPECT_FALSE(button->buttonPlay->interactable);
        r.ads.FinishLoad(r.ads.rewardedEvents, Unit); // the next ad; the button comes back
        r.world.Seconds(0.5f);
    }
}

TEST(RewardMultiplier, GrantsNothingAndStaysEnabled) {
    RewardedScreens r;
    SceneObject* o = r.world.Object("Multiplier");
    auto* button = o->AddComponent<RB_RewardMultiplier>();
    button->buttonPlay = o->AddComponent<Button>();
    r.world.Step();
    const int before = r.world.gold->totalCurrency;
    // Called directly, with no ad shown, so that the button's own reward code is tested by itself.
    button->CollectReward();
    EXPECT_TRUE(r.world.log.Has(LogLevel::Error, {"CODE YOUR OWN BEHAVIOUR HERE"}));
    EXPECT_TRUE(button->buttonPlay->interactable);
    EXPECT_EQ(r.world.gold->totalCurrency, before);
}

} // namespace
} // namespace ps::test
