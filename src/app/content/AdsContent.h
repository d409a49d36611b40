#pragma once
// ads.json: the ad controller's switches, pacing and ad unit identifiers, the desktop house ads'
// timings and words, and the rewarded buttons' placement names. The ad SDK key is not content: it is read
// from the environment (SdkKeyVariable) or a local settings file outside the repository
// (SdkKeyFile under the user's config folder), and never written out.
#include "ads/MonetizationManager.h"
#include "platform/services/HouseAdService.h"

#include <string>
#include <string_view>

namespace ps {

class ContentReader;

// The ad controller's values (MonetizationManager) are its own settings, set on it whole.
struct AdsContent : MonetizationManagerSettings {
    static constexpr std::string_view FileName = "ads.json";
    static constexpr const char* SdkKeyVariable = "PAIRSIEGE_AD_SDK_KEY";
    static constexpr const char* SdkKeyFile = "pairsiege/ad-sdk-key";

    // The desktop house ads' timings and words (its start-up time and banner height are not
    // content: the scene builder keeps the service's own).
    HouseAdService::Settings houseAds;

    std::string doubleGoldPlacement = "DoubleGold";

    // Reads the section (absent: the defaults); problems are left in the reader.
    static AdsContent Read(ContentReader& reader);

    // The SDK key from the environment, else from $XDG_CONFIG_HOME (or ~/.config)/SdkKeyFile;
    // empty when neither has one. Surrounding white space is dropped.
    static std::string ReadSdkKey();
};

} // namespace ps
