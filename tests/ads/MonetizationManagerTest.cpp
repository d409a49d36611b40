/*
 * Plays the controller's whole life against a fake ad service: pacing between interstitials,
 * rewards handed to buttons, retries after failed loads, consent and the saved counts. Nothing
 * loads, finishes, closes or fails by itself, so each test raises those events by hand and moves
 * the clock between them. The order matters: a step starts the controller and makes it ask the
 * service to initialise, completing that brings the first load requests, and only a finished load
 * makes an ad ready to show. Each test, or each pass of a looping one, builds a fresh AdsWorld,
 * which also empties the static list of buttons.
 */
#include "ads/MonetizationManager.h"
#include "ads/AdsWorld.h"
#include "platform/core/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "services/GDPRManager.h"

#include <gtest/gtest.h>

namespace ps::test {
namespace {

// The fake records loads and shows in the same form, the kind, a colon and the unit, so these two
// strings serve both for Shown and for LoadCount.
const std::string ShownInterstitial = std::string("interstitial:") + AdsWorld::Interstitial;
const std::string ShownRewarded = std::string("rewarded:") + AdsWorld::Rewarded;

TEST(AdPacing, AnInterstitialNeedsTheFullIntervalSinceTheControllerStarted) {
    AdsWorld w;
    MonetizationManager* m = w.ReadyController();
    w.Seconds(29);
    m->ShowInterstitial();
    EXPECT_EQ(w.Shown(ShownInterstitial), 0);
    EXPECT_TRUE(w.log.Has(LogLevel::Error, {"RETURNING"}));

    // The refused ask at 29 s must not have restarted the interval. Had it done so, this ask about
    // a second later would be refused too.
    w.Step(61); // just past 30 s
    m->ShowInterstitial();
    EXPECT_EQ(w.Shown(ShownInterstitial), 1);
    EXPECT_EQ(m->interstitialTotalCount, 1);
    // The count is in PlayerPrefs as soon as the call returns, with no frame in between.
    EXPECT_EQ(PlayerPrefs::GetInt("MM_interstitialTotalCount"), 1);
    EXPECT_TRUE(w.Reported("Interstitial:Displayed"));
}

TEST(AdPacing, AnAskWithNoAdReadyStillRestartsTheInterval) {
    AdsWorld w;
    MonetizationManager* m = w.MakeController();
    w.Step();
    w.ads.CompleteInitialization();
    // Past the interval, so that the ask gets as far as looking for a loaded ad instead of being
    // turned away by the timer.
    w.Seconds(31);
    m->ShowInterstitial();
    EXPECT_TRUE(w.log.Has(LogLevel::Info, {"No Interstitial to display"}));

    w.ads.FinishLoad(w.ads.interstitialEvents, AdsWorld::Interstitial);
    // An ad is ready now and 41 s have passed since the start, but only 10 s since the empty ask,
    // so the next ask is refused. The 21 s after that make 31 s, and the ad shows.
    w.Seconds(10);
    m->ShowInterstitial();
    EXPECT_EQ(w.Shown(ShownInterstitial), 0);
    w.Seconds(21);
    m->ShowInterstitial();
    EXPECT_EQ(w.Shown(ShownInterstitial), 1);
    EXPECT_EQ(m->interstitialTotalCount, 1); // the attempt without an ad is not counted
}

TEST(AdPacing, ClosingAnInterstitialRestartsTheIntervalAndLoadsTheNextOne) {
    AdsWorld w;
    MonetizationManager* m = w.ReadyController();
    w.Seconds(31);
    m->ShowInterstitial();
    ASSERT_EQ(w.Shown(ShownInterstitial), 1);
    w.Seconds(10);
    w.ads.Close(w.ads.interstitialEvents, AdsWorld::Interstitial);
    // One load from the initialisation and one asked for by the close. Without the second, there
    // would be no ad for the last ask below.
    EXPECT_EQ(w.ads.LoadCount(ShownInterstitial), 2);
    w.ads.FinishLoad(w.ads.interstitialEvents, AdsWorld::Interstitial);

    w.Seconds(25); // 35 s after the ask, 25 s after the close
    m->ShowInterstitial();
    EXPECT_EQ(w.Shown(ShownInterstitial), 1);
    // Now 31 s after the close, so the interval is over whichever way it is measured.
    w.Seconds(6);
    m->ShowInterstitial();
    EXPECT_EQ(w.Shown(ShownInterstitial), 2);
    EXPECT_EQ(m->interstitialTotalCount, 2);
}

TEST(AdPacing, SwitchedOffAdsShowNothing) {
    // Pass 0 turns off ActivateAds and pass 1 EnableMonetisation. The first still lets the service
    // start and load an ad, so there only the switch itself can hold the interstitial back.
    for (int which = 0; which < 2; ++which) {
        AdsWorld w;
        MonetizationManager* m = w.MakeController(
            [which](MonetizationManager& c) { (which == 0 ? c.ActivateAds : c.EnableMonetisation) = false; });
        w.Step();
        if (which == 0) {
            w.ads.CompleteInitialization();
            w.ads.FinishLoad(w.ads.interstitialEvents, AdsWorld::Interstitial);
        } else {
            EXPECT_EQ(w.ads.initializeRequests, 0); // the controller never starts
        }
        // Well past the 30 s interval, so that pacing cannot be the reason for the refusal, which
        // logs the same word.
        w.Seconds(40);
        m->ShowInterstitial();
        EXPECT_EQ(w.Shown(ShownInterstitial), 0) << which;
        EXPECT_TRUE(w.log.Has(LogLevel::Error, {"RETURNING"})) << which;
    }
}

// A reward that arrives restarts the interval while ResetTimerWithRewarded is on; with it off,
// only the rewarded ad's closing would.
TEST(AdPacing, AValidatedRewardRestartsTheIntervalOnlyWhenSetTo) {
    for (bool reset : {true, false}) {
        AdsWorld w;
        MonetizationManager* m =
            w.MakeController([reset](MonetizationManager& c) { c.ResetTimerWithRewarded = reset; });
        w.Step();
        w.ads.CompleteInitialization();
        w.ads.FinishLoad(w.ads.interstitialEvents, AdsWorld::Interstitial);
        w.ads.FinishLoad(w.ads.rewardedEvents, AdsWorld::Rewarded);
        CountingButton* b = w.MakeButton("Free");
        // The ask below comes about 31 s after the start but only about 11 s after the reward.
        // With the reset on, 11 s is too short and nothing shows; with it off, 31 s is enough and
        // the ad appears.
        w.Seconds(20);
        m->ShowRewarded("Free", b);
        w.ads.rewardedEvents.rewardReceived.Raise(AdsWorld::Rewarded); // still open on the screen
        // The reward is handed over in the frame after the notification, so the button has
        // collected nothing until this step.
        w.Step();
        ASSERT_EQ(b->collected, 1);
        w.Seconds(11);
        m->ShowInterstitial();
        EXPECT_EQ(w.Shown(ShownInterstitial), reset ? 0 : 1) << reset;
    }
}

TEST(RewardedAds, TheRewardReachesOnlyTheButtonThatAskedAndOnlyInTheNextFrame) {
    AdsWorld w;
    MonetizationManager* m = w.ReadyController();
    CountingButton* asking = w.MakeButton("Asking");
    CountingButton* other = w.MakeButton("Other");
    // Lets both buttons start and register themselves in the static list, which the next check
    // relies on.
    w.Step();
    ASSERT_EQ(MonetizationManager::rewardedButtons.size(), 2u);
    EXPECT_TRUE(w.Interactable(asking));

    m->ShowRewarded("DoubleGold", asking);
    EXPECT_EQ(w.Shown(ShownRewarded), 1);
    EXPECT_FALSE(w.Interactable(asking)); // every button off while the ad runs
    EXPECT_FALSE(w.Interactable(other));
    EXPECT_EQ(PlayerPrefs::GetInt("MM_rewardedTotalCount"), 1);
    EXPECT_TRUE(w.Reported("Rewarded:Displayed:DoubleGold"));

    w.ads.Watch(AdsWorld::Rewarded);
    EXPECT_EQ(asking->collected, 0); // not inside the service's notification
    w.Step();
    EXPECT_EQ(asking->collected, 1);
    // A watched ad ends in CollectReward alone; the button must not hear RewardedClosed as well.
    EXPECT_EQ(asking->closed, 0);
    EXPECT_EQ(other->collected + other->closed, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("MM_rewardedWatchedTotalCount"), 1);
    EXPECT_TRUE(w.Reported("Rewarded:Watched:DoubleGold"));
    EXPECT_FALSE(w.Reported("Rewarded:Closed:DoubleGold"));
    EXPECT_EQ(w.ads.LoadCount(ShownRewarded), 2); // the next one loads

    // Both come back within half a second of the next ad being ready.
    w.ads.FinishLoad(w.ads.rewardedEvents, AdsWorld::Rewarded);
    w.Seconds(0.5f);
    EXPECT_TRUE(w.Interactable(asking));
    EXPECT_TRUE(w.Interactable(other));
}

TEST(RewardedAds, ClosedBeforeTheEndGivesNothingAndTellsTheButton) {
    AdsWorld w;
    MonetizationManager* m = w.ReadyController();
    CountingButton* b = w.MakeButton("Asking");
    m->ShowRewarded("MoreKeys", b);
    w.ads.Close(w.ads.rewardedEvents, AdsWorld::Rewarded);
    // Several frames rather than one, so that a reward arriving late would still be caught by the
    // checks below.
    w.Step(3);
    EXPECT_EQ(b->collected, 0);
    EXPECT_EQ(b->closed, 1);
    EXPECT_EQ(m->rewardedWatchedTotalCount, 0);
    EXPECT_TRUE(w.Reported("Rewarded:Closed:MoreKeys"));
    EXPECT_EQ(w.ads.LoadCount(ShownRewarded), 2);
}

TEST(RewardedAds, NoAdReadyAtThePressWarnsCountsNothingAndGivesTheButtonBack) {
    AdsWorld w;
    MonetizationManager* m = w.MakeController();
    w.Step();
    w.ads.CompleteInitialization();
    CountingButton* b = w.MakeButton("Asking");
    m->ShowRewarded("Free", b);
    EXPECT_TRUE(w.log.Has(LogLevel::Warning, {"No rewarded loaded to display"}));
    // RewardedClosed has come inside the ShowRewarded call itself, with no step in between, unlike
    // a reward, which waits for the next frame.
    EXPECT_EQ(b->closed, 1);
    EXPECT_EQ(m->rewardedTotalCount, 0);
    EXPECT_TRUE(w.ads.shown.empty());
    EXPECT_TRUE(w.analytics.DesignIds().empty());
    EXPECT_FALSE(w.Interactable(b));
}

TEST(RewardedAds, ARewardForADestroyedButtonIsCountedButGrantedToNobody) {
    AdsWorld w;
    MonetizationManager* m = w.ReadyController();
    CountingButton* gone = w.MakeButton("Gone");
    CountingButton* stays = w.MakeButton("Stays");
    w.Step();
    m->ShowRewarded("Free", gone);
    Destroy(&gone->GameObject());
    // The step carries out the destruction and takes the button off the list. From here on `gone`
    // must not be dereferenced, and the controller still holds a request made for it when the
    // reward arrives.
    w.Step();
    EXPECT_EQ(MonetizationManager::rewardedButtons.size(), 1u);
    w.ads.Watch(AdsWorld::Rewarded);
    w.Step();
    EXPECT_EQ(m->rewardedWatchedTotalCount, 1);
    EXPECT_TRUE(w.Reported("Rewarded:Watched:Free"));
    EXPECT_EQ(stays->collected, 0);
}

TEST(RewardedAds, AButtonRegistersOnceAndFollowsTheAdsReadiness) {
    AdsWorld w;
    MonetizationManager* m = w.MakeController();
    CountingButton* b = w.MakeButton("Free");
    w.Step();
    // The button has already registered during the step, so these calls are its second and third
    // chances to enter the list twice.
    b->Initialize();
    b->Initialize();
    EXPECT_EQ(MonetizationManager::rewardedButtons.size(), 1u);
    EXPECT_FALSE(w.Interactable(b));
    w.ads.CompleteInitialization();
    w.ads.FinishLoad(w.ads.rewardedEvents, AdsWorld::Rewarded);
    w.Seconds(0.5f);
    EXPECT_TRUE(w.Interactable(b));

    // In test mode the periodic update leaves the buttons alone.
    m->TEST_MODE = true;
    b->DisableButton();
    // The rewarded ad is still ready, so outside test mode the periodic update would have switched
    // the button back on within half a second.
    w.Seconds(1);
    EXPECT_FALSE(w.Interactable(b));
}

TEST(RewardedAds, WithoutAControllerAPressOnlyLogs) {
    AdsWorld w;
    CountingButton* b = w.MakeButton("Free");
    w.Step();
    // Switched on by hand so that the check on it below means something: a press without a
    // controller must leave the button as it was, with neither callback made.
    b->EnableButton();
    b->ShowRewardedVideo("Free");
    EXPECT_TRUE(w.log.Has(LogLevel::Error, {"No Monetization Manager found"}));
    EXPECT_TRUE(w.Interactable(b));
    EXPECT_EQ(b->closed + b->collected, 0);
}

TEST(AdLoading, FailedLoadsAreRetriedAfterTheirDelay) {
    struct Case {
        const char* name;
        // A pointer to member, because the table is built before any AdsWorld exists; each pass
        // applies it to its own fake.
        IAdService::UnitEvents FakeAdService::*events;
        std::string loaded; // the fake's record of a load
        // Seconds from the failure to the next load request.
        float delay;
    };
    const std::vector<Case> cases{
        {"interstitial", &FakeAdService::interstitialEvents, ShownInterstitial, 1},
        {"rewarded", &FakeAdService::rewardedEvents, ShownRewarded, 3},
        {"banner", &FakeAdService::bannerEvents, std::string("banner:") + AdsWorld::BannerUnit, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsWorld w;
        w.MakeController();
        w.Step();
        w.ads.CompleteInitialization(); // no consent manager: the banner loads at once
        ASSERT_EQ(w.ads.LoadCount(c.loaded), 1);
        // The unit is what follows the colon, so "banner:unit-banner" gives "unit-banner".
        const std::string unit = c.loaded.substr(c.loaded.find(':') + 1);
        w.ads.FailLoad(w.ads.*c.events, unit);
        // The two checks lie 0.1 s either side of the delay. For the interstitial's 1 s, there is
        // no new load at 0.9 s and one at 1.1 s.
        w.Seconds(c.delay - 0.1f);
        EXPECT_EQ(w.ads.LoadCount(c.loaded), 1);
        w.Seconds(0.2f);
        EXPECT_EQ(w.ads.LoadCount(c.loaded), 2);
        // Again and again, with no growing delay.
        w.ads.FailLoad(w.ads.*c.events, unit);
        w.Seconds(c.delay + 0.1f);
        EXPECT_EQ(w.ads.LoadCount(c.loaded), 3);
    }
}

TEST(AdLoading, AnEmptyAdUnitIsReportedAndNeverLoaded) {
    AdsWorld w;
    w.MakeController([](MonetizationManager& c) { c.interstitialAdUnitId.clear(); });
    w.Step();
    w.ads.CompleteInitialization();
    EXPECT_TRUE(w.log.Has(LogLevel::Error, {"interstitial ad unit identifier is empty"}));
    // A load of the cleared unit would be recorded as the bare prefix. The rewarded check after it
    // shows that one empty unit does not stop the others from loading.
    EXPECT_EQ(w.ads.LoadCount("interstitial:"), 0);
    EXPECT_EQ(w.ads.LoadCount(ShownRewarded), 1);
}

TEST(AdStartUp, EveryConsentAnswerReachesTheServiceAndTheBannerIsAskedOnceTheServiceIsUp) {
    AdsWorld w;
    w.MakeController([](MonetizationManager& c) { c.sdkKey = "k"; });
    w.Step();
    EXPECT_EQ(w.ads.sdkKey, "k");
    EXPECT_EQ(w.ads.initializeRequests, 1);

    // A returning player's answer comes at the first frame, before the service is ready.
    const std::string banner = std::string("banner:") + AdsWorld::BannerUnit;
    GDPRManager::OnConsentStateReady.Raise(true);
    // The answer is passed on even though the service is not up yet, while the banner is held back
    // until the initialisation completes.
    EXPECT_EQ(w.ads.consentFlags, std::vector<bool>{true});
    EXPECT_EQ(w.ads.LoadCount(banner), 0);
    w.ads.CompleteInitialization();
    EXPECT_EQ(w.ads.LoadCount(banner), 1);
    w.ads.FinishLoad(w.ads.bannerEvents, AdsWorld::BannerUnit);
    ASSERT_FALSE(w.ads.bannerCalls.empty());
    EXPECT_EQ(w.ads.bannerCalls.back(), std::string("show:") + AdsWorld::BannerUnit);

    // Personalised ads switched off in the settings: the service hears it at once, and the
    // banner already there is not asked for again.
    GDPRManager::OnConsentStateReady.Raise(false);
    EXPECT_EQ(w.ads.consentFlags, (std::vector<bool>{true, false}));
    EXPECT_EQ(w.ads.LoadCount(banner), 1);
}

// With a consent manager, the banner waits for its answer when the service's own consent
// dialog applies to the player, and loads at once when it does not.
TEST(AdStartUp, TheBannerWaitsForConsentOnlyWhereTheConsentDialogApplies) {
    for (bool dialogApplies : {true, false}) {
        SCOPED_TRACE(dialogApplies);
        AdsWorld w;
        w.Object("GDPRManager")->AddComponent<GDPRManager>();
        w.MakeController();
        w.Step();
        ASSERT_NE(GDPRManager::Instance(), nullptr);
        w.ads.CompleteInitialization(dialogApplies);
        const std::string banner = std::string("banner:") + AdsWorld::BannerUnit;
        EXPECT_EQ(w.ads.LoadCount(banner), dialogApplies ? 0 : 1);
        GDPRManager::OnConsentStateReady.Raise(true);
        // One load in both passes. Where the dialog applies, the answer sets it off; where it does
        // not, the banner was requested already and the answer must not request it again.
        EXPECT_EQ(w.ads.LoadCount(banner), 1);
        EXPECT_EQ(w.ads.consentFlags, std::vector<bool>{true});
    }
}

TEST(AdStartUp, TestModeLoadsNoAdsAndSaysSo) {
    AdsWorld w;
    w.MakeController([](MonetizationManager& c) { c.TEST_MODE = true; });
    w.Step();
    w.ads.CompleteInitialization();
    EXPECT_TRUE(w.ads.loads.empty()); // no consent manager: no banner in test mode either
    EXPECT_TRUE(w.log.Has(LogLevel::Error, {"Ad Test Mode enabled"}));
}

TEST(AdCounts, CountsAreReadBackAndSessionsCountAppStartsNotReloads) {
    AdsWorld w;
    PlayerPrefs::SetInt("MM_interstitialTotalCount", 4);
    PlayerPrefs::SetInt("MM_rewardedWatchedTotalCount", 2);
    PlayerPrefs::SetInt("SessionCount", 7);
    // The saved values have to be in place before this call, because the counts are read while the
    // controller is being made, without a step. The saved 7 sessions become 8 with this start.
    MonetizationManager* first = w.MakeController();
    EXPECT_EQ(first->interstitialTotalCount, 4);
    EXPECT_EQ(first->rewardedWatchedTotalCount, 2);
    EXPECT_EQ(MonetizationManager::SessionCount(), 8);

    w.engine.GetScene().RequestReload();
    w.Step(2);
    ASSERT_EQ(MonetizationManager::Instance(), first);   // kept across the reload
    // Held in a Ref because the copy is destroyed during the next step: the Ref then tests false,
    // where a plain pointer would be left dangling.
    Ref<MonetizationManager> again = w.MakeController(); // the next load's copy
    w.Step();
    EXPECT_FALSE(again);
    EXPECT_EQ(MonetizationManager::Instance(), first);
    // Still 8: neither the reload nor the short-lived copy counted as another session.
    EXPECT_EQ(MonetizationManager::SessionCount(), 8);
}

} // namespace
} // namespace ps::test
