#pragma once
// Test fake: nothing happens by itself. A load is remembered; the test decides how it ends
// (FinishLoad / FailLoad) and what the player does with a shown ad (Watch, Close).
// Notifications are raised from the test's calls, as the real service raises them between frames.
#include "platform/services/IAdService.h"

#include <map>
#include <string>
#include <vector>

namespace ps {

class FakeAdService final : public IAdService {
  public:
    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    void InitializeSdk() override { ++initializeRequests; }
    bool IsInitialized() const override { return initializedDone; }
    void SetHasUserConsent(bool consent) override { consentFlags.push_back(consent); }

    void LoadInterstitial(const std::string& unit) override { loads.push_back("interstitial:" + unit); }
    bool IsInterstitialReady(const std::string& unit) const override { return Ready(unit); }
    void ShowInterstitial(const std::string& unit) override { Show("interstitial:", unit); }

    void LoadRewardedAd(const std::string& unit) override { loads.push_back("rewarded:" + unit); }
    bool IsRewardedAdReady(const std::string& unit) const override { return Ready(unit); }
    void ShowRewardedAd(const std::string& unit) override { Show("rewarded:", unit); }

    void CreateBanner(const std::string& unit, BannerPosition) override { loads.push_back("banner:" + unit); }
    void SetBannerBackgroundColor(const std::string&, const Color& color) override { bannerColor = color; }
    void ShowBanner(const std::string& unit) override { bannerCalls.push_back("show:" + unit); }
    void HideBanner(const std::string& unit) override { bannerCalls.push_back("hide:" + unit); }

    // The service finishes starting.
    void CompleteInitialization(bool consentDialogApplies = false) {
        initializedDone = true;
        initialized.Raise(AdServiceConfiguration{consentDialogApplies});
    }
    void FinishLoad(UnitEvents& events, const std::string& unit) {
        ready[unit] = true;
        events.loaded.Raise(unit);
    }
    void FailLoad(UnitEvents& events, const std::string& unit) {
        ready[unit] = false;
        events.loadFailed.Raise(unit);
    }
    // The player watches the rewarded ad to its end, then closes it.
    void Watch(const std::string& unit) {
        rewardedEvents.rewardReceived.Raise(unit);
        rewardedEvents.hidden.Raise(unit);
    }
    void Close(UnitEvents& events, const std::string& unit) { events.hidden.Raise(unit); }

    int LoadCount(const std::string& what) const {
        int n = 0;
        for (const std::string& l : loads)
            if (l == what) ++n;
        return n;
    }

    std::string sdkKey;
    int initializeRequests = 0;
    bool initializedDone = false;
    std::vector<bool> consentFlags;
    std::vector<std::string> loads; // "interstitial:UNIT", "rewarded:UNIT", "banner:UNIT" (created)
    std::vector<std::string> shown; // the same form
    std::vector<std::string> bannerCalls;
    Color bannerColor{0, 0, 0, 0};

  private:
    bool Ready(const std::string& unit) const {
        auto it = ready.find(unit);
        return it != ready.end() && it->second;
    }
    void Show(const char* kind, const std::string& unit) {
        shown.push_back(kind + unit);
        ready[unit] = false; // a shown ad is used up
    }
    std::map<std::string, bool> ready;
};

} // namespace ps
