/*
 * Drives the house ad service through a small test world: ads are loaded, shown, tapped and
 * closed, while HouseAds records the notifications as lines of text. Tests move time by stepping
 * the world, and their waits are chosen to fall before or after the delays in the settings. The
 * usual order is Start, load, wait, show, then a step for the overlay and its notifications. The
 * last test checks the form of the SDK key and that its text stays out of the log.
 */
#include "platform/services/HouseAdService.h"

#include "app/bots/BotInput.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ps::test {
namespace {

// A house ad service on a test world that records every notification as "event:unit".
struct HouseAds {
    // Order matters: members are destroyed from the last to the first, so the subscriptions go
    // before the `heard` list their callbacks write to, and the service goes before the world it
    // runs in.
    TestWorld world;
    HouseAdService ads{HouseAdService::Settings{.initializeSeconds = 0.5f,
                                                .loadSeconds = 1,
                                                .interstitialCloseSeconds = 2,
                                                .rewardedSeconds = 3,
                                                .title = "GAME",
                                                .interstitialPitch = "between games",
                                                .rewardedPitch = "for a reward",
                                                .bannerPitch = "along the bottom"}};
    std::vector<std::string> heard;
    std::vector<Subscription> subscriptions;

    HouseAds() {
        Listen(ads.interstitialEvents, "interstitial.");
        Listen(ads.rewardedEvents, "rewarded.");
        Listen(ads.bannerEvents, "banner.");
        subscriptions.push_back(
            ads.initialized.Subscribe([this](AdServiceConfiguration) { heard.push_back("ready"); }));
    }
    void Listen(IAdService::UnitEvents& e, std::string prefix) {
        auto add = [this, prefix](Notification<const std::string&>& n, const char* what) {
            // The callback keeps `this`, so a HouseAds must stay where it was built. The name is
            // joined once here, giving entries such as "interstitial.loaded:inter".
            subscriptions.push_back(n.Subscribe([this, name = prefix + what](const std::string& unit) {
                heard.push_back(name + ":" + unit);
            }));
        };
        add(e.loaded, "loaded");
        add(e.loadFailed, "loadFailed");
        add(e.displayFailed, "displayFailed");
        add(e.displayed, "displayed");
        add(e.hidden, "hidden");
        add(e.rewardReceived, "reward");
    }
    bool Heard(const std::string& what) const {
        return std::find(heard.begin(), heard.end(), what) != heard.end();
    }
    // The wait of 0.6 s is just past the 0.5 s of initialising. An ASSERT returns only from this
    // function, not from the test that called it.
    void Start() {
        ads.InitializeSdk();
        world.Seconds(0.6f);
        ASSERT_TRUE(ads.IsInitialized());
    }
    // Taps the named button like a finger, then lets the frames deliver the tap.
    bool Tap(const char* name) {
        BotInput finger(world.engine);
        // No frame is stepped when the tap is refused, so a failed Tap leaves the ad's countdown
        // where it was.
        if (!finger.TapButton(name)) return false;
        world.Step(3);
        return true;
    }
    bool Tappable(const char* name) { return BotInput(world.engine).IsButtonTappable(name); }
    // What the named label of the overlay says ("" when there is none).
    std::string Says(const char* name) {
        SceneObject* label = UiQuery(world.engine).FindElement(name);
        Text* text = label ? label->GetComponent<Text>() : nullptr;
        return text ? text->text : "";
    }
};

TEST(HouseAds, LoadsCompleteAfterTheirDelayAndReportOnALaterFrame) {
    HouseAds h;
    h.ads.InitializeSdk();
    EXPECT_TRUE(h.heard.empty()); // never inside the call
    h.world.Seconds(0.6f);
    EXPECT_EQ(h.heard, std::vector<std::string>{"ready"});

    h.ads.LoadInterstitial("inter");
    h.ads.LoadRewardedAd("");
    // Loading takes 1 s: after 0.9 s the ad is not ready, after 1.1 s it is.
    h.world.Seconds(0.9f);
    EXPECT_FALSE(h.ads.IsInterstitialReady("inter"));
    h.world.Seconds(0.2f);
    EXPECT_TRUE(h.ads.IsInterstitialReady("inter"));
    EXPECT_TRUE(h.Heard("interstitial.loaded:inter"));
    EXPECT_TRUE(h.Heard("rewarded.loadFailed:")); // a unit with no identifier never loads
}

TEST(HouseAds, AnInterstitialCoversTheGameAndClosesOnlyAfterItsCountdown) {
    HouseAds h;
    // A button of the game under the ad.
    SceneObject* canvas = h.world.Object("GameCanvas");
    RectTransform::Of(*canvas);
    canvas->AddComponent<Canvas>();
    SceneObject* play = h.world.Object("PlayButton", canvas);
    RectTransform::Of(*play).Stretch();
    play->AddComponent<Image>();
    play->AddComponent<Button>();
    h.world.Step();
    // Tappable before the ad appears, which shows that the later refusal is the ad's doing.
    ASSERT_TRUE(h.Tappable("PlayButton"));

    h.Start();
    h.ads.LoadInterstitial("inter");
    h.world.Seconds(1.1f);
    h.ads.ShowInterstitial("inter");
    h.world.Step();
    EXPECT_TRUE(h.ads.IsShowingAd());
    EXPECT_TRUE(h.Heard("interstitial.displayed:inter"));
    EXPECT_FALSE(h.ads.IsInterstitialReady("inter")); // shown once
    EXPECT_FALSE(h.Tappable("PlayButton"));
    EXPECT_EQ(h.Says("HouseAdTitle"), "GAME"); // the settings' words, none of the service's own
    EXPECT_EQ(h.Says("HouseAdPitch"), "between games");
    EXPECT_FALSE(h.Tap(HouseAdService::CloseButtonName)); // still counting down

    // The countdown is 2 s; once it is over the close button works and the game's button can be
    // reached again.
    h.world.Seconds(2);
    EXPECT_TRUE(h.Tap(HouseAdService::CloseButtonName));
    EXPECT_FALSE(h.ads.IsShowingAd());
    EXPECT_TRUE(h.Heard("interstitial.hidden:inter"));
    EXPECT_TRUE(h.Tappable("PlayButton"));
}

TEST(HouseAds, ARewardedAdRewardsOnlyWhenWatchedToItsEnd) {
    for (bool watch : {true, false}) {
        SCOPED_TRACE(watch ? "watched" : "closed early");
        HouseAds h;
        h.Start();
        h.ads.LoadRewardedAd("rew");
        h.world.Seconds(1.1f);
        h.ads.ShowRewardedAd("rew");
        h.world.Step();
        EXPECT_EQ(h.Says("HouseAdPitch"), "for a reward");
        // The reward takes 3 s of watching: 3.1 s earns it, 1 s does not.
        h.world.Seconds(watch ? 3.1f : 1.0f);
        EXPECT_EQ(h.Heard("rewarded.reward:rew"), watch);
        // Closing early is always allowed: the button skips (no reward) until the reward is earned.
        EXPECT_FALSE(h.Tap(watch ? HouseAdService::SkipButtonName : HouseAdService::CloseButtonName));
        ASSERT_TRUE(h.Tap(watch ? HouseAdService::CloseButtonName : HouseAdService::SkipButtonName));
        EXPECT_TRUE(h.Heard("rewarded.hidden:rew"));
        // Counted after closing, to show that closing neither adds a second reward nor gives one
        // to a viewer who skipped.
        EXPECT_EQ(std::count(h.heard.begin(), h.heard.end(), "rewarded.reward:rew"), watch ? 1 : 0);
    }
}

TEST(HouseAds, ShowingWhatIsNotLoadedFailsToDisplay) {
    HouseAds h;
    h.Start();
    h.ads.ShowRewardedAd("rew");
    EXPECT_FALSE(h.ads.IsShowingAd());
    // The failure is reported by a notification, so a frame is stepped before looking for it.
    h.world.Step();
    EXPECT_TRUE(h.Heard("rewarded.displayFailed:rew"));
}

TEST(HouseAds, TheBannerIsAStripOfItsColourAlongTheBottom) {
    HouseAds h;
    h.Start();
    h.ads.CreateBanner("ban", BannerPosition::BottomCenter);
    h.ads.SetBannerBackgroundColor("ban", Color(1, 0, 0, 1));
    h.ads.ShowBanner("ban"); // before it has loaded: nothing yet
    EXPECT_FALSE(h.ads.IsBannerShown());
    // No load call is made: creating the banner starts its loading, which takes 1 s.
    h.world.Seconds(1.1f);
    ASSERT_TRUE(h.Heard("banner.loaded:ban"));
    h.ads.ShowBanner("ban");
    h.world.Step();
    UiQuery query(h.world.engine);
    SceneObject* strip = query.FindElement("HouseBannerStrip");
    ASSERT_NE(strip, nullptr);
    const UIRect r = RectTransform::Of(*strip).ScreenRect();
    const Vec2 screen = RectTransform::Of(*strip).GetCanvas()->ScreenSize();
    EXPECT_NEAR(r.size.y, 100, 1);
    EXPECT_NEAR(r.size.x, screen.x, 1);
    EXPECT_NEAR(r.min.y + r.size.y, screen.y, 1); // screen points run down from the top
    EXPECT_EQ(strip->GetComponent<Image>()->color.r, 1);
    EXPECT_EQ(h.Says("HouseBannerText"), "along the bottom");
    h.ads.HideBanner("ban");
    // Hiding takes effect at once, without a step.
    EXPECT_FALSE(h.ads.IsBannerShown());
}

// Keys built by appending: g++ 12 warns falsely (-Warray-bounds) on a temporary string plus a literal.
std::string Key(std::initializer_list<std::string_view> parts) {
    std::string key;
    for (std::string_view part : parts)
        key.append(part);
    return key;
}

TEST(HouseAds, TheSdkKeyIsCheckedForItsFormAndNeverLogged) {
    const std::string good(86, 'a');
    // The cases take 86 characters of letters, digits, '-' and '_' as well formed; the third mixes
    // them, 40 + 2 + 44 = 86. The fourth is 86 long too, so only its '!' makes it fail.
    const std::vector<std::pair<std::string, bool>> cases{
        {good, true},
        {std::string(85, 'a'), false},
        {Key({std::string(40, 'Z'), "-_", std::string(44, '9')}), true},
        {Key({std::string(85, 'a'), "!"}), false},
        {"", false},
    };
    for (const auto& [key, wellFormed] : cases)
        EXPECT_EQ(HouseAdService::IsWellFormedSdkKey(key), wellFormed) << key;

    HouseAds h;
    // With 80 + 6 = 86 characters this key is well formed; one more letter makes it 87, and that
    // call has to produce the warning. The log is searched after both calls, so neither may show
    // the key's text.
    const std::string secret = Key({std::string(80, 'q'), "SECRET"});
    h.ads.SetSdkKey(secret);
    h.ads.SetSdkKey(Key({secret, "x"}));
    for (const auto& line : h.world.log.lines)
        EXPECT_EQ(line.message.find("SECRET"), std::string::npos) << line.message;
    EXPECT_TRUE(h.world.log.Has(LogLevel::Warning, {"not of the expected form"}));
}

} // namespace
} // namespace ps::test
