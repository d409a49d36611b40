#pragma once
// services.json: where the consent manager asks for the player's country and shows the privacy
// policy, whether it asks when the country stays unknown, the ad network's name for the
// analytics events, and the attribution service's token and set-up. The attribution app secret is
// not content: it is read from the environment (AttributionSecretVariable) and never written out.
#include <string>
#include <string_view>

namespace ps {

class ContentReader;

struct ServicesContent {
    static constexpr std::string_view FileName = "services.json";
    static constexpr const char* AttributionSecretVariable = "PAIRSIEGE_ATTRIBUTION_SECRET";

    std::string geoLocationService;    // https; the lookup asks its "/json" endpoint
    std::string privacyPolicyUrl;
    bool askConsentIfLocaleUnknown = true;
    bool askWithPersonalisedAds = true; // the personalised-ads answer offered when the question is asked
    std::string adNetworkName = "house";
    bool attributionDebug = true;
    std::string attributionAppToken;

    // Reads the section (absent: the defaults); problems are left in the reader.
    static ServicesContent Read(ContentReader& reader);
};

} // namespace ps
