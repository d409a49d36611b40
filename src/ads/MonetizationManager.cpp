#include "ads/MonetizationManager.h"

#include "ads/RewardedButton.h"
#include "common/UIController.h"
#include "match/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"
#include "platform/core/Time.h"
#include "platform/services/AdService.h"
#include "platform/store/PlayerPrefs.h"
#include "services/AttributionManager.h"
#include "services/GDPRManager.h"
#include "services/SDKEventManager.h"

#include <limits>

namespace ps {

// Invoke, InvokeRepeating and CancelInvoke take method names as strings, so a method scheduled
// that way is listed here under the same name.
MonetizationManager::MonetizationManager() {
    PS_INVOCABLE(LoadInterstitial);
    PS_INVOCABLE(LoadRewardedAd);
    PS_INVOCABLE(LoadBannerAd);
    PS_INVOCABLE(UpdateAllRewardedButtonStates);
}

MonetizationManager::~MonetizationManager() = default;

int MonetizationManager::SessionCount() {
    return PlayerPrefs::GetIntInRange(SessionCountKey, 0, 0, std::numeric_limits<int>::max());
}

void MonetizationManager::SetSessionCount(int value) {
    PlayerPrefs::SetInt(SessionCountKey, value);
}

float MonetizationManager::Now() {
    return Time::GameTime();
}

IAdService& MonetizationManager::Ads() {
    return AdService::Current();
}

void MonetizationManager::Awake() {
    if (!ClaimInstance()) return;
    isPrimary = true;
    constexpr int most = std::numeric_limits<int>::max();
    interstitialTotalCount = PlayerPrefs::GetIntInRange(InterstitialCountKey, 0, 0, most);
    rewardedTotalCount = PlayerPrefs::GetIntInRange(RewardedCountKey, 0, 0, most);
    rewardedWatchedTotalCount = PlayerPrefs::GetIntInRange(RewardedWatchedCountKey, 0, 0, most);
    SetSessionCount(Saturating::Add(SessionCount(), 1));
    subscriptions.push_back(
        GDPRManager::OnConsentStateReady.Subscribe([this](bool c) { OnConsentStateReady(c); }));
    subscriptions.push_back(GameManager::OnInterstitialDueEvent.Subscribe([this] { ShowInterstitial(); }));
}

void MonetizationManager::OnConsentStateReady(bool consentState) {
    // Every answer reaches the service at once (the next ad is chosen by it); the banner is
    // asked for once, and only from a started service (a returning player's answer comes at
    // the first frame, before the service is ready: its start asks for the banner then).
    Ads().SetHasUserConsent(consentState);
    consentReceived = true;
    if (ActivateBanner && Ads().IsInitialized()) RequestBanner();
}

void MonetizationManager::RequestBanner() {
    if (bannerRequested) return;
    bannerRequested = true;
    LoadBannerAd();
}

void MonetizationManager::Start() {
    if (!isPrimary || !EnableMonetisation) return;
    // Pacing counts from here, so the first interstitial waits too: with a start at 2 s and a
    // frequency of 30, requests are refused until 32 s.
    lastTimeAnAdShowed = Now();
    InitializeAds();
    InvokeRepeating("UpdateAllRewardedButtonStates", 0.5f, 0.5f);
    // A copy: initialising a button may register it.
    const std::vector<Ref<RewardedButton>> buttons = rewardedButtons;
    for (const Ref<RewardedButton>& b : buttons)
        if (RewardedButton* button = b.Get()) button->Initialize();
}

void MonetizationManager::InitializeAds() {
    IAdService& ads = Ads();
    ads.SetSdkKey(sdkKey);
    subscriptions.push_back(ads.initialized.Subscribe(
        [this](AdServiceConfiguration c) { OnSdkInitialized(c.consentDialogApplies); }));
    ads.InitializeSdk();
    m_InterstitialAdState = m_RewardedAdState = AdState::NOT_READY;
    if (TEST_MODE) {
        Log::Error("Ads: the integration cannot be validated while TEST_MODE is on");
        if (ActivateAds) Log::Error("Ad Test Mode enabled");
    }
}

void MonetizationManager::OnSdkInitialized(bool consentDialogApplies) {
    Time::SetTimeScale(1);
    if (!TEST_MODE) {
        InitInterstitialVideo();
        InitRewardedVideo();
        ShowBanner();
    }
    if (AttributionManager* attribution = AttributionManager::Instance()) attribution->StartAttribution();
    if (!GDPRManager::Instance()) {
        if (ActivateBanner && !TEST_MODE) RequestBanner();
    } else if (!consentDialogApplies || consentReceived) {
        if (ActivateBanner) RequestBanner();
    }
    // Otherwise the banner waits for the consent manager's answer.
}

void MonetizationManager::InitInterstitialVideo() {
    IAdService::UnitEvents& e = Ads().interstitialEvents;
    subscriptions.push_back(e.loadFailed.Subscribe([this](const std::string&) {
        // Dropping a pending retry first keeps repeated failures from stacking up several loads.
        CancelInvoke("LoadInterstitial");
        Invoke("LoadInterstitial", 1);
    }));
    subscriptions.push_back(e.displayFailed.Subscribe([this](const std::string&) { LoadInterstitial(); }));
    // The interval restarts at the close, replacing the stamp taken when the ad was opened, so the
    // time spent watching does not count towards it.
    subscriptions.push_back(e.hidden.Subscribe([this](const std::string&) {
        LoadInterstitial();
        lastTimeAnAdShowed = Now();
    }));
    LoadInterstitial();
}

// An empty id stops here with a log entry and schedules no retry.
void MonetizationManager::LoadInterstitial() {
    if (interstitialAdUnitId.empty()) {
        Log::Error("Ads: the interstitial ad unit identifier is empty");
        return;
    }
    Ads().LoadInterstitial(interstitialAdUnitId);
}

void MonetizationManager::InitRewardedVideo() {
    IAdService::UnitEvents& e = Ads().rewardedEvents;
    subscriptions.push_back(
        e.loadFailed.Subscribe([this](const std::string&) { Invoke("LoadRewardedAd", 3); }));
    subscriptions.push_back(e.displayFailed.Subscribe([this](const std::string&) {
        LoadRewardedAd();
        QueueRewardOutcome(); // never shown: the button gets its closed call
    }));
    subscriptions.push_back(e.hidden.Subscribe([this](const std::string&) { OnRewardedHidden(); }));
    subscriptions.push_back(e.rewardReceived.Subscribe([this](const std::string&) {
        m_RewardedAdState = AdState::NOT_READY;
        hasCompletedLastRewarded = true;
        QueueRewardOutcome();
    }));
    LoadRewardedAd();
}

void MonetizationManager::OnRewardedHidden() {
    LoadRewardedAd();
    lastTimeAnAdShowed = Now();
    // Closed before its end: no reward came, so the button hears it was closed without one.
    // (A service that reports the reward after the close would have it counted as closed.)
    QueueRewardOutcome();
}

// A one-shot gate: ShowRewarded opens it and the first ending event closes it. A reward followed
// by the ad's hidden event therefore queues one step, not two, and the button is not told "closed"
// after being paid.
void MonetizationManager::QueueRewardOutcome() {
    if (!rewardedOutcomeOpen) return;
    rewardedOutcomeOpen = false;
    callbacksToRun.push_back([this] { TryReward(); });
}

void MonetizationManager::LoadRewardedAd() {
    if (rewardedAdUnitId.empty()) {
        Log::Error("Ads: the rewarded ad unit identifier is empty");
        return;
    }
    Ads().LoadRewardedAd(rewardedAdUnitId);
}

void MonetizationManager::LoadBannerAd() {
    IAdService& ads = Ads();
    if (!bannerHandlersRegistered) {
        bannerHandlersRegistered = true;
        subscriptions.push_back(
            ads.bannerEvents.loaded.Subscribe([this](const std::string&) { ShowBanner(); }));
        subscriptions.push_back(ads.bannerEvents.loadFailed.Subscribe([this](const std::string&) {
            CancelInvoke("LoadBannerAd");
            Invoke("LoadBannerAd", 2);
        }));
    }
    ads.CreateBanner(bannerAdUnitId, BannerPosition::BottomCenter);
    ads.SetBannerBackgroundColor(bannerAdUnitId, bannerBackgroundColor);
}

// The offset is set, not added, so repeated calls are harmless; HideBanner puts it back to 0.
void MonetizationManager::ShowBanner() {
    if (UIController* ui = UIController::Instance) ui->SetScreenBottomOffset(100);
    Ads().ShowBanner(bannerAdUnitId);
}

void MonetizationManager::HideBanner() {
    if (UIController* ui = UIController::Instance) ui->SetScreenBottomOffset(0);
    Ads().HideBanner(bannerAdUnitId);
}

void MonetizationManager::ShowInterstitial() {
    if (!ActivateAds || !EnableMonetisation) {
        Log::Error("RETURNING");
        return;
    }
    if (Now() - lastTimeAnAdShowed < AdShowingFrequency) {
        Log::Error("RETURNING");
        return;
    }
    Log::Info("Try to show an ad");
    // The interval restarts with the attempt, shown or not.
    lastTimeAnAdShowed = Now();
    if (!isInterstitialAdAvailable()) {
        Log::Info("No Interstitial to display");
        return;
    }
    lastTimeAnAdShowed = Now();
    interstitialTotalCount = Saturating::Add(interstitialTotalCount, 1);
    PlayerPrefs::SetInt(InterstitialCountKey, interstitialTotalCount);
    SDKEventManager::InterstitialShowed(interstitialTotalCount, InterstitialAdUnitID());
    Ads().ShowInterstitial(interstitialAdUnitId);
}

void MonetizationManager::ShowRewarded(const std::string& type, RewardedButton* buttonClicked) {
    lastRewardTypeShowing = type;
    lastRewardedButtonClicked = buttonClicked;
    if (isRewardedAdAvailable()) {
        rewardedTotalCount = Saturating::Add(rewardedTotalCount, 1);
        PlayerPrefs::SetInt(RewardedCountKey, rewardedTotalCount);
        m_RewardedAdState = AdState::NOT_READY;
        SDKEventManager::RewardedShowed(type, rewardedTotalCount, RewardedAdUnitID());
        hasCompletedLastRewarded = false;
        rewardedOutcomeOpen = true;
        Ads().ShowRewardedAd(rewardedAdUnitId);
    } else {
        Log::Warning("No rewarded loaded to display");
        // Nothing to watch: the button hears at once that no reward comes (the double-gold
        // button brings the success screen's buttons back). Nothing is counted or reported.
        if (buttonClicked) buttonClicked->RewardedClosed();
    }
    HideAllRewardedButtons();
}

void MonetizationManager::Update() {
    // Actions queued while running run too, in order, until the queue is empty.
    while (!callbacksToRun.empty()) {
        // The action is moved out and erased before it runs, since it may push to this same vector
        // and so invalidate a reference to the front element.
        std::function<void()> action = std::move(callbacksToRun.front());
        callbacksToRun.erase(callbacksToRun.begin());
        action();
    }
}

void MonetizationManager::TryReward() {
    if (hasCompletedLastRewarded)
        ValidateRewarded();
    else
        CloseRewardedBeforeValidation();
    hasCompletedLastRewarded = false;
}

void MonetizationManager::ValidateRewarded() {
    if (RewardedButton* button = lastRewardedButtonClicked.Get()) button->CollectReward();
    rewardedWatchedTotalCount = Saturating::Add(rewardedWatchedTotalCount, 1);
    PlayerPrefs::SetInt(RewardedWatchedCountKey, rewardedWatchedTotalCount);
    SDKEventManager::RewardedWatched(lastRewardTypeShowing, RewardedAdUnitID(), rewardedWatchedTotalCount);
    if (ResetTimerWithRewarded) lastTimeAnAdShowed = Now();
    hasCompletedLastRewarded = false;
}

// Also reached when the ad failed to display, as that too queues an outcome without the completed
// flag.
void MonetizationManager::CloseRewardedBeforeValidation() {
    if (RewardedButton* button = lastRewardedButtonClicked.Get()) button->RewardedClosed();
    SDKEventManager::RewardedStopped(lastRewardTypeShowing);
}

void MonetizationManager::ResetTime() {
    lastTimeAnAdShowed = Now();
}

void MonetizationManager::UpdateAllRewardedButtonStates() {
    if (TEST_MODE) return;
    if (isRewardedAdAvailable())
        ShowAllRewardedButtons();
    else
        HideAllRewardedButtons();
}

void MonetizationManager::ShowAllRewardedButtons() {
    // Iterating a copy keeps the loop valid if a button's status change alters the shared list;
    // entries whose button is gone are skipped.
    const std::vector<Ref<RewardedButton>> buttons = rewardedButtons;
    for (const Ref<RewardedButton>& b : buttons)
        if (RewardedButton* button = b.Get()) button->SetStatus(true);
}

void MonetizationManager::HideAllRewardedButtons() {
    const std::vector<Ref<RewardedButton>> buttons = rewardedButtons;
    for (const Ref<RewardedButton>& b : buttons)
        if (RewardedButton* button = b.Get()) button->SetStatus(false);
}

// An empty id counts as no ad, and the service is not asked about it.
bool MonetizationManager::isRewardedAdAvailable() const {
    return !rewardedAdUnitId.empty() && Ads().IsRewardedAdReady(rewardedAdUnitId);
}

bool MonetizationManager::isInterstitialAdAvailable() const {
    return !interstitialAdUnitId.empty() && Ads().IsInterstitialReady(interstitialAdUnitId);
}

} // namespace ps
