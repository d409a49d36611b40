#pragma once
// The game's ad controller for the whole run: starts the ad service, keeps an interstitial and a
// rewarded ad loaded, shows the banner, paces interstitials (never two ads closer than
// AdShowingFrequency seconds of game time), switches the rewarded buttons with the rewarded ad's
// readiness, hands a watched ad's reward to the button that asked for it, counts ads in the
// preference store and reports them to analytics.
//
// The ad service's notifications only queue work (callbacksToRun); grants and screen changes run
// in the controller's next Update, a normal frame.
#include "ads/AdState.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Notification.h"
#include "platform/core/Ref.h"
#include "services/KeptManager.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ps {

class IAdService;
class RewardedButton;

// The ad controller's content values (ads.json), declared once: the content reader fills them and
// the scene builder sets them whole; a test that builds the controller starts from these.
struct MonetizationManagerSettings {
    bool EnableMonetisation = true;
    bool ActivateAds = true;
    bool ActivateBanner = true;
    bool TEST_MODE = false;
    bool ResetTimerWithRewarded = true;
    float AdShowingFrequency = 30;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string bannerAdUnitId;
    Color bannerBackgroundColor{0.1f, 0.12f, 0.2f, 1};
};

class MonetizationManager : public KeptManager<MonetizationManager>, public MonetizationManagerSettings {
  public:
    MonetizationManager();
    ~MonetizationManager() override;

    static MonetizationManager* Instance() { return KeptManager<MonetizationManager>::Instance(); }

    bool hasCompletedLastRewarded = false;
    std::int32_t interstitialTotalCount = 0;
    std::int32_t rewardedTotalCount = 0;
    std::int32_t rewardedWatchedTotalCount = 0;
    float lastTimeAnAdShowed = 0;
    std::string lastRewardTypeShowing;
    // Shared by every controller and alive before the first one (buttons may register first).
    static inline thread_local std::vector<Ref<RewardedButton>> rewardedButtons;
    AdState m_InterstitialAdState = AdState::NOT_READY;
    AdState m_RewardedAdState = AdState::NOT_READY;
    std::vector<std::function<void()>> callbacksToRun;
    Ref<RewardedButton> lastRewardedButtonClicked;

    // A secret setting (environment or a local settings file), never content, never logged.
    std::string sdkKey;

    static constexpr const char* InterstitialCountKey = "MM_interstitialTotalCount";
    static constexpr const char* RewardedCountKey = "MM_rewardedTotalCount";
    static constexpr const char* RewardedWatchedCountKey = "MM_rewardedWatchedTotalCount";
    static constexpr const char* SessionCountKey = "SessionCount";
    static int SessionCount();
    static void SetSessionCount(int value);

    void Awake() override;
    void Start() override;
    void Update() override;

    void ShowInterstitial();
    void ShowRewarded(const std::string& type, RewardedButton* buttonClicked);
    void LoadBannerAd();
    void ShowBanner();
    void HideBanner();
    void InitInterstitialVideo();
    void InitRewardedVideo();
    void ResetTime();
    void UpdateAllRewardedButtonStates();
    void ShowAllRewardedButtons();
    void HideAllRewardedButtons();

    bool isRewardedAdAvailable() const;
    bool isInterstitialAdAvailable() const;
    AdState InterstitialAdState() const { return m_InterstitialAdState; }
    AdState RewardedAdState() const { return m_RewardedAdState; }
    const std::string& InterstitialAdUnitID() const { return interstitialAdUnitId; }
    const std::string& RewardedAdUnitID() const { return rewardedAdUnitId; }
    const std::string& BannerAdUnitID() const { return bannerAdUnitId; }

  private:
    void InitializeAds();
    void LoadInterstitial();
    void LoadRewardedAd();
    void TryReward();
    void ValidateRewarded();
    void CloseRewardedBeforeValidation();
    void OnSdkInitialized(bool consentDialogApplies);
    void OnConsentStateReady(bool consentState);
    // LoadBannerAd, once per run (its own retries go on by themselves).
    void RequestBanner();
    void OnRewardedHidden();
    // The rewarded ad asked for ended: queue the step that grants its reward or tells the button
    // it was closed without one (once per ad shown).
    void QueueRewardOutcome();
    static float Now();
    static IAdService& Ads();

    bool isPrimary = false;
    // A rewarded ad is showing for a button and its outcome has not been queued yet.
    bool rewardedOutcomeOpen = false;
    // The run's one controller registers the banner's handlers once.
    bool bannerHandlersRegistered = false;
    bool bannerRequested = false;
    // The consent manager has told the player's answer on personalised ads.
    bool consentReceived = false;
    std::vector<Subscription> subscriptions;
};

} // namespace ps
