#pragma once
// The desktop ad service: house ads of the game itself, drawn in the window over everything.
// - Loading an ad completes after `loadSeconds` (a unit with no identifier fails instead).
// - An interstitial shows a full-screen card whose close button ("AdCloseButton") can be pressed
//   once a countdown of `interstitialCloseSeconds` has run out.
// - A rewarded ad is a "video" of `rewardedSeconds`: watched to its end the reward is granted and
//   the same button closes it; pressed before the end it closes the ad with no reward.
// - A banner is a strip of the set colour along the bottom edge, `bannerHeightPixels` high. It is
//   a picture only and takes no presses, so it never swallows a tap meant for the game.
// Every notification is raised at the start of a frame of the current engine, never inside the
// call that caused it. The overlay is made of UI objects kept across scene reloads; headless runs
// build the same objects (so a bot can press its buttons) and simply never draw them.
// The SDK key is checked for its form only; it is never logged.
#include "platform/core/Ref.h"
#include "platform/services/IAdService.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ps {

class Button;
class Image;
class SceneObject;
class Text;
class HouseAdPump;

class HouseAdService final : public IAdService {
  public:
    struct Settings {
        float initializeSeconds = 0.5f;
        float loadSeconds = 1.5f;
        float interstitialCloseSeconds = 5;
        float rewardedSeconds = 15;
        float bannerHeightPixels = 100;
        bool consentDialogApplies = false;
        // What the cards and the banner say about the game: its content's words. The service's own
        // are only those of its buttons, countdowns and small print.
        std::string title;
        std::string interstitialPitch;
        std::string rewardedPitch;
        std::string bannerPitch;
    };

    static constexpr const char* CloseButtonName = "AdCloseButton";
    static constexpr const char* SkipButtonName = "AdSkipButton"; // a rewarded ad's, before its reward
    static constexpr std::size_t SdkKeyLength = 86;

    HouseAdService() = default;
    explicit HouseAdService(Settings settings) : settings(std::move(settings)) {}
    ~HouseAdService() override;
    HouseAdService(const HouseAdService&) = delete;
    HouseAdService& operator=(const HouseAdService&) = delete;

    void Configure(const Settings& value) { settings = value; }
    const Settings& GetSettings() const { return settings; }

    // 86 letters, digits, '-' or '_'.
    static bool IsWellFormedSdkKey(const std::string& key);

    void SetSdkKey(const std::string& key) override;
    void InitializeSdk() override;
    bool IsInitialized() const override { return initializedDone; }
    void SetHasUserConsent(bool consent) override { hasUserConsent = consent; }
    bool HasUserConsent() const { return hasUserConsent; }

    void LoadInterstitial(const std::string& unit) override { Load(Kind::Interstitial, unit); }
    bool IsInterstitialReady(const std::string& unit) const override {
        return IsReady(Kind::Interstitial, unit);
    }
    void ShowInterstitial(const std::string& unit) override { Show(Kind::Interstitial, unit); }

    void LoadRewardedAd(const std::string& unit) override { Load(Kind::Rewarded, unit); }
    bool IsRewardedAdReady(const std::string& unit) const override { return IsReady(Kind::Rewarded, unit); }
    void ShowRewardedAd(const std::string& unit) override { Show(Kind::Rewarded, unit); }

    void CreateBanner(const std::string& unit, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& unit, const Color& color) override;
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;

    // What shows now (for tests and the trace).
    bool IsShowingAd() const { return showing.has_value(); }
    bool IsBannerShown() const;

    // Called by the engine's pump at the start of every frame.
    void Tick();
    void Detach(HouseAdPump& pump);

  private:
    enum class Kind { Interstitial, Rewarded };
    enum class UnitState { Empty, Loading, Ready };
    struct Showing {
        Kind kind = Kind::Interstitial;
        std::string unit;
        double shownAt = 0;
        bool rewarded = false; // the rewarded video reached its end
        Ref<SceneObject> root;
        Ref<Text> timer;
        Ref<Image> progress;
        Ref<Button> close;
        Ref<Text> closeCaption;
    };
    struct Banner {
        BannerPosition position = BannerPosition::BottomCenter;
        Color color{0.1f, 0.1f, 0.12f, 1};
        bool loaded = false;
        bool shown = false;
        Ref<SceneObject> root;
        Ref<Image> strip;
        float laidOutHeight = -1;
    };
    struct Pending {
        double due;
        std::function<void()> run;
    };

    void Load(Kind kind, const std::string& unit);
    bool IsReady(Kind kind, const std::string& unit) const;
    void Show(Kind kind, const std::string& unit);
    void CloseShowing();
    UnitEvents& EventsOf(Kind kind) {
        return kind == Kind::Interstitial ? interstitialEvents : rewardedEvents;
    }
    std::map<std::string, UnitState>& UnitsOf(Kind kind) {
        return kind == Kind::Interstitial ? interstitials : rewardeds;
    }

    // Runs `what` at the first frame at least `seconds` of unscaled time from now.
    void Later(float seconds, std::function<void()> what);
    double Now() const;
    bool Attach();
    void BuildOverlay(Showing& ad);
    void UpdateOverlay(Showing& ad);
    void UpdateBanner(Banner& banner);

    Settings settings;
    HouseAdPump* pump = nullptr;
    bool hasKey = false;
    bool keyReported = false; // said once per run, not at every scene load
    bool initializing = false;
    bool initializedDone = false;
    bool hasUserConsent = false;
    std::map<std::string, UnitState> interstitials;
    std::map<std::string, UnitState> rewardeds;
    std::map<std::string, Banner> banners;
    std::optional<Showing> showing;
    std::vector<Pending> pending;
};

} // namespace ps
