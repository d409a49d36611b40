#pragma once
// services.json: where the consent manager asks for the player's country and shows the privacy
// policy, whether it asks when the country stays unknown, the ad network's name for the
// analytics events, and the attribution service's token and set-up. The attribution app secret is
// not content: it is read from the environment (AttributionSecretVariable) and never written out.
#include "services/AttributionManager.h"
#include "services/GDPRManager.h"

#include <string>
#include <string_view>

namespace ps {

class ContentReader;

struct ServicesContent {
    static constexpr std::string_view FileName = "services.json";
    static constexpr const char* AttributionSecretVariable = "PAIRSIEGE_ATTRIBUTION_SECRET";

    // The consent manager's values are its settings (set on it whole).
    GDPRManagerSettings consent;
    bool askWithPersonalisedAds = true; // the personalised-ads answer offered when the question is asked
    std::string adNetworkName = "house";
    AttributionManagerSettings attribution;

    // Reads the section (absent: the defaults); problems are left in the reader.
    static ServicesContent Read(ContentReader& reader);
};

} // namespace ps
