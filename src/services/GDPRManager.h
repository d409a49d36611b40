#pragma once
// Whether the player must be asked about personalised ads and usage data, asking them once, and
// keeping their answers in the preference store (where the analytics start-up and the settings
// read them). Lives for the whole run; the country comes from a geolocation web service.
//
// What is stored governs what leaves the game, at once: analytics events are held back until the
// question is answered (or the country turns out to need none), sent after a yes and dropped
// after a no; the ad service hears the personalised-ads answer at start-up for a returning
// player, when the question is answered and when the answer changes in the settings.
#include "platform/core/Notification.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "services/GDPRConsentNeed.h"
#include "services/KeptManager.h"

#include <string>
#include <vector>

namespace ps {

class SceneObject;
struct WebResponse;

// The consent manager's content values (services.json), declared once: the content reader fills
// them and the scene builder sets them whole.
struct GDPRManagerSettings {
    // Where the country is asked (its "/json" endpoint, https) and the privacy page.
    std::string geoLocationService;
    std::string privacyPolicyUrl;
    bool askConsentIfLocaleUnknown = true;
};

class GDPRManager : public KeptManager<GDPRManager>, public GDPRManagerSettings {
  public:
    static GDPRManager* Instance() { return KeptManager<GDPRManager>::Instance(); }

    std::string hasAskedGDPRPlayerPrefKey = "GDPR_hasAsked";
    std::string customAdsPlayerPrefKey = "GDPR_customAds";
    std::string collectDatePlayerPrefKey = "GDPR_collectData";

    // The consent state is ready for the ad service: personalised ads allowed or not.
    static inline thread_local Notification<bool> OnConsentStateReady;

    Ref<SceneObject> UI_GDPR;
    GDPRConsentNeed ConsentNeed = GDPRConsentNeed::UNKNOWN;
    bool hasEnableCustomAds = true;
    bool hasEnableDataCollection = true;

    static const std::vector<std::string> EU_CountryCodes;

    // Country lookups per run, the first one included; an unreadable answer is asked again
    // after 5 s, then 10, 20 and 40 s.
    static constexpr int MaxLookups = 5;
    static constexpr float FirstRetrySeconds = 5;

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

    // The screen the question was asked from is gone (play was pressed): a question still
    // waiting for the country is not shown over the match; the next title screen asks again.
    void PostponeAskConsent();
    // The stored answers applied to the analytics service: events sent, held or dropped.
    void ApplyToAnalytics() const;

  private:
    Routine GetLocale();
    void ReadLocaleAnswer(const WebResponse& answer);
    void StoreBool(const std::string& key, bool value);
    // The ad service hears the stored personalised-ads answer.
    void TellAdsTheStoredAnswer() const;

    bool lookupRunning = false;
    int lookupsMade = 0;
    int unreadableAnswers = 0;
};

} // namespace ps
