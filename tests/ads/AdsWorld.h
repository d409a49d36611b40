#pragma once
// A test world with a fake ad service and fake analytics, an ad controller on the usual test
// units, and rewarded buttons that count what the controller tells them.
#include "ads/MonetizationManager.h"
#include "ads/RewardedButton.h"
#include "platform/services/AdService.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/FakeAdService.h"
#include "platform/services/FakeAnalytics.h"
#include "platform/ui/Button.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <string>

namespace ps::test {

class CountingButton : public RewardedButton {
  public:
    void CollectReward() override {
        RewardedButton::CollectReward();
        ++collected;
    }
    void RewardedClosed() override { ++closed; }
    int collected = 0;
    int closed = 0;
};

struct AdsWorld : TestWorld {
    static constexpr const char* Interstitial = "unit-interstitial";
    static constexpr const char* Rewarded = "unit-rewarded";
    static constexpr const char* BannerUnit = "unit-banner";

    FakeAdService ads;
    FakeAnalytics analytics;

    AdsWorld() { MonetizationManager::rewardedButtons.clear(); }
    ~AdsWorld() { MonetizationManager::rewardedButtons.clear(); }

    // The controller made (Awake) but not yet started; `setUp` edits its content fields first.
    template <class F> MonetizationManager* MakeController(F setUp) {
        SceneObject* o = engine.GetScene().CreateObject("MonetizationManager");
        o->SetActive(false);
        auto* m = o->AddComponent<MonetizationManager>();
        m->interstitialAdUnitId = Interstitial;
        m->rewardedAdUnitId = Rewarded;
        m->bannerAdUnitId = BannerUnit;
        setUp(*m);
        o->SetActive(true);
        return m;
    }
    MonetizationManager* MakeController() {
        return MakeController([](MonetizationManager&) {});
    }

    // Started, the service initialised and both ads loaded.
    MonetizationManager* ReadyController() {
        MonetizationManager* m = MakeController();
        Step();
        ads.CompleteInitialization();
        ads.FinishLoad(ads.interstitialEvents, Interstitial);
        ads.FinishLoad(ads.rewardedEvents, Rewarded);
        return m;
    }

    CountingButton* MakeButton(const std::string& name) {
        SceneObject* o = Object(name);
        Button* press = o->AddComponent<Button>();
        auto* b = o->AddComponent<CountingButton>();
        b->buttonPlay = press;
        return b;
    }

    bool Interactable(const RewardedButton* b) const { return b->buttonPlay->interactable; }

    int Shown(const std::string& what) const {
        return int(std::count(ads.shown.begin(), ads.shown.end(), what));
    }
    bool Reported(const std::string& designId) const {
        const auto ids = analytics.DesignIds();
        return std::find(ids.begin(), ids.end(), designId) != ids.end();
    }

  private:
    AdService::Scope adsScope{ads};
    AnalyticsService::Scope analyticsScope{analytics};
};

} // namespace ps::test
