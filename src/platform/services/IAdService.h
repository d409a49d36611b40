#pragma once
// The ad mediation service: an interstitial, a rewarded and a banner unit, each named by its ad
// unit identifier, started with an SDK key and told whether the player allows personalised ads.
// Everything it reports arrives as a notification between frames, on the main loop.
#include "platform/core/MathTypes.h"
#include "platform/core/Notification.h"

#include <string>

namespace ps {

struct AdServiceConfiguration {
    // The service's own consent dialog applies to this player (the game then waits for its
    // consent manager before showing a banner).
    bool consentDialogApplies = false;
};

enum class BannerPosition { BottomCenter, TopCenter };

class IAdService {
  public:
    // The notifications of one kind of ad unit; each carries the ad unit identifier. A banner
    // raises only loaded and load failed; clicked and reward received are the rewarded unit's.
    struct UnitEvents {
        Notification<const std::string&> loaded;
        Notification<const std::string&> loadFailed;
        Notification<const std::string&> displayFailed;
        Notification<const std::string&> displayed;
        Notification<const std::string&> hidden;
        Notification<const std::string&> revenuePaid;
        Notification<const std::string&> clicked;
        Notification<const std::string&> rewardReceived;
    };

    virtual ~IAdService() = default;

    // The key is a secret: implementations never log or trace it.
    virtual void SetSdkKey(const std::string& key) = 0;
    // Raises `initialized` once the service is ready (later, not inside this call).
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetHasUserConsent(bool consent) = 0;

    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual bool IsInterstitialReady(const std::string& unit) const = 0;
    virtual void ShowInterstitial(const std::string& unit) = 0;

    virtual void LoadRewardedAd(const std::string& unit) = 0;
    virtual bool IsRewardedAdReady(const std::string& unit) const = 0;
    virtual void ShowRewardedAd(const std::string& unit) = 0;

    virtual void CreateBanner(const std::string& unit, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unit, const Color& color) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;

    Notification<AdServiceConfiguration> initialized;
    UnitEvents interstitialEvents;
    UnitEvents rewardedEvents;
    UnitEvents bannerEvents;
};

} // namespace ps
