#pragma once
// ads.json: the ad controller's switches, pacing and ad unit identifiers, the desktop house ads'
// timings and words, and the rewarded buttons' placement names. The ad SDK key is not content: it is read
// from the environment (SdkKeyVariable) or a local settings file outside the repository
// (SdkKeyFile under the user's config folder), and never written out.
#include "platform/core/MathTypes.h"

#include <string>
#include <string_view>

namespace ps {

class ContentReader;

struct AdsContent {
    static constexpr std::string_view FileName = "ads.json";
    static constexpr const char* SdkKeyVariable = "PAIRSIEGE_AD_SDK_KEY";
    static constexpr const char* SdkKeyFile = "pairsiege/ad-sdk-key";

    bool EnableMonetisation = true;
    bool ActivateAds = true;
    bool ActivateBanner = true;
    bool TEST_MODE = false;
    bool ResetTimerWithRewarded = true;
    float AdShowingFrequency = 30;
    std::string InterstitialAdUnitID;
    std::string RewardedAdUnitID;
    std::string BannerAdUnitID;
    Color bannerBackgroundColor{0.1f, 0.12f, 0.2f, 1};

    float loadSeconds = 1.5f;
    float interstitialCloseSeconds = 5;
    float rewardedSeconds = 15;
    bool consentDialogApplies = false;
    std::string title;
    std::string interstitialPitch;
    std::string rewardedPitch;
    std::string bannerPitch;

    std::string doubleGoldPlacement = "DoubleGold";

    // Reads the section (absent: the defaults); problems are left in the reader.
    static AdsContent Read(ContentReader& reader);

    // The SDK key from the environment, else from $XDG_CONFIG_HOME (or ~/.config)/SdkKeyFile;
    // empty when neither has one. Surrounding white space is dropped.
    static std::string ReadSdkKey();
};

} // namespace ps
