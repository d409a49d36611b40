#pragma once
// Whether the player must be asked about personalised ads and usage data, asking them once, and
// keeping their answers in the preference store (where the analytics start-up and the settings
// read them). Lives for the whole run; the country comes from a geolocation web service.
#include "platform/core/Notification.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "services/GDPRConsentNeed.h"
#include "services/KeptManager.h"

#include <string>
#include <vector>

namespace ps {

class SceneObject;

class GDPRManager : public KeptManager<GDPRManager> {
  public:
    static GDPRManager* Instance() { return KeptManager<GDPRManager>::Instance(); }

    std::string hasAskedGDPRPlayerPrefKey = "GDPR_hasAsked";
    std::string customAdsPlayerPrefKey = "GDPR_customAds";
    std::string collectDatePlayerPrefKey = "GDPR_collectData";

    // The consent state is ready for the ad service: personalised ads allowed or not.
    static inline thread_local Notification<bool> OnConsentStateReady;

    Ref<SceneObject> UI_GDPR;
    bool askConsentIfLocaleUnknown = true;
    GDPRConsentNeed ConsentNeed = GDPRConsentNeed::UNKNOWN;
    bool hasEnableCustomAds = true;
    bool hasEnableDataCollection = true;

    static const std::vector<std::string> EU_CountryCodes;

    // Configuration: where the country is asked (its "/json" endpoint) and the privacy page.
    std::string geoLocationService;
    std::string privacyPolicyUrl;

    void Awake() override;
    void Start() override;

    void CheckForGDPRConsentNeed(bool enableCustomAdvertising);
    void AskConsent();
    bool NeedGDPR() const;
    static bool CountryNeedsGDPRConsent(const std::string& countryCode);
    bool HasAlreadyConsent() const;
    void CoroutineGetLocale();

    void AcceptAll();
    void RejectAll();
    void RejectCustomAds();
    void RejectDataCollection();
    void AcceptDataCollection();
    void SetCustomAds(bool newCustomAds);
    void SetDataCollection(bool newCollectData);
    void ApplyConsent();

    void DisplayUI(bool state);
    // False when the page could not be handed to a browser.
    bool LearnMore();

  private:
    Routine GetLocale();
    void StoreBool(const std::string& key, bool value);
};

} // namespace ps
