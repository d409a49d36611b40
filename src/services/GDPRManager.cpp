#include "services/GDPRManager.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/WebBrowserService.h"
#include "platform/services/WebService.h"
#include "platform/store/PlayerPrefs.h"
#include "services/GeoLocaleData.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>

namespace ps {

const std::vector<std::string> GDPRManager::EU_CountryCodes = {
    "BE", "BG", "CZ", "DK", "DE", "EE", "IE", "EL", "ES", "FR", "HR", "IT", "CY", "LV",
    "LT", "LU", "HU", "MT", "NL", "AT", "PL", "PT", "RO", "SI", "SK", "FI", "SE"};

void GDPRManager::Awake() {
    PS_INVOCABLE(CoroutineGetLocale);
    PS_INVOCABLE(AskConsent);
    if (GDPRManager* kept = Instance(); kept && kept != this) {
        // A later load of the scene: the kept manager works with this scene's dialog from now on,
        // and analytics follows the store again (the developer options may have erased it).
        kept->UI_GDPR = UI_GDPR;
        kept->ApplyToAnalytics();
    }
    if (!ClaimInstance()) return;
    DisplayUI(false);
    // Before anything of the scene can report an event.
    ApplyToAnalytics();
}

void GDPRManager::Start() {
    // A returning player's answer holds from the start; a new player's once it is given.
    if (HasAlreadyConsent()) TellAdsTheStoredAnswer();
    CoroutineGetLocale();
}

void GDPRManager::CoroutineGetLocale() {
    // One lookup at a time, and a handful per run: an unreachable or confused service is not
    // asked for ever.
    if (lookupRunning || ConsentNeed != GDPRConsentNeed::UNKNOWN) return;
    CancelInvoke("CoroutineGetLocale");
    if (lookupsMade >= MaxLookups) return;
    ++lookupsMade;
    lookupRunning = true;
    StartRoutine(GetLocale());
}

Routine GDPRManager::GetLocale() {
    WebRequestPtr request = WebService::Current().Get(geoLocationService + "/json");
    // A named wait, not a temporary: g++ 12 mishandles temporaries with captures in co_await.
    WaitUntil answered{[request] { return request->Done(); }};
    co_await std::move(answered);
    lookupRunning = false;
    ReadLocaleAnswer(request->Response());
    // A question that waits for this lookup is asked now that all there is to know is known,
    // not at the end of its 2 s (a quick press of play would otherwise put it off every time).
    if (IsInvoking("AskConsent")) {
        CancelInvoke("AskConsent");
        AskConsent();
    }
}

void GDPRManager::ReadLocaleAnswer(const WebResponse& answer) {
    if (!answer.Succeeded()) {
        Log::Info("GDPR Manager : {}", answer.error);
        return;
    }
    // The answer also says where the device is (address, town, coordinates): only the country
    // is kept, in memory and in the log.
    std::string countryCode;
    try {
        countryCode = GeoLocaleData::FromJson(answer.body).countryCode;
        // An answer without a country (the service's own failure answer, for instance) says
        // nothing of where the player is.
        if (countryCode.empty()) throw std::runtime_error("the answer has no countryCode");
    } catch (const std::exception& failure) {
        // As after a failed request, the country stays unknown, so the player is asked.
        ConsentNeed = GDPRConsentNeed::UNKNOWN;
        const float delay = FirstRetrySeconds * static_cast<float>(1 << std::min(unreadableAnswers++, 8));
        Log::Error("GDPR Manager : Could not get geo data: {}", failure.what());
        if (lookupsMade < MaxLookups)
            Invoke("CoroutineGetLocale", delay);
        else
            Log::Warning("GDPR Manager : the country is still unknown after {} lookups; no more this run",
                         MaxLookups);
        return;
    }
    Log::Info("GDPR Manager : CC = {}", countryCode);
    if (CountryNeedsGDPRConsent(countryCode)) {
        ConsentNeed = GDPRConsentNeed::NEEDED;
        Log::Info("GDPR Manager :  NEED CONSENT");
        return;
    }
    ConsentNeed = GDPRConsentNeed::NOT_NEEDED;
    const bool answeredBefore = HasAlreadyConsent();
    PlayerPrefs::SetInt(hasAskedGDPRPlayerPrefKey, 1);
    ApplyToAnalytics();
    // Nobody will be asked: the ad service can start with personalised ads as they are (a
    // returning player's answer was given at start).
    if (!answeredBefore) TellAdsTheStoredAnswer();
}

void GDPRManager::CheckForGDPRConsentNeed(bool enableCustomAdvertising) {
    if (HasAlreadyConsent()) return;
    hasEnableCustomAds = enableCustomAdvertising;
    if (ConsentNeed != GDPRConsentNeed::UNKNOWN) {
        AskConsent();
        return;
    }
    CoroutineGetLocale();
    // The run's lookups used up: there is nothing more to wait for.
    if (!lookupRunning) {
        AskConsent();
        return;
    }
    Invoke("AskConsent", 2.0f);
}

void GDPRManager::AskConsent() {
    Log::Info("GDPR Manager : Asking for consent : {}", GDPRConsentNeedName(ConsentNeed));
    if (ConsentNeed == GDPRConsentNeed::NEEDED ||
        (ConsentNeed == GDPRConsentNeed::UNKNOWN && askConsentIfLocaleUnknown))
        DisplayUI(true);
}

// The same condition AskConsent uses, as a question without showing anything; the two have to stay
// in step.
bool GDPRManager::NeedGDPR() const {
    return ConsentNeed == GDPRConsentNeed::NEEDED ||
           (ConsentNeed == GDPRConsentNeed::UNKNOWN && askConsentIfLocaleUnknown);
}

bool GDPRManager::CountryNeedsGDPRConsent(const std::string& countryCode) {
    std::string code = countryCode;
    for (char& c : code)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The list names Greece "EL" as the Union does; lookups answer with the ISO code "GR".
    if (code == "GR") code = "EL";
    return std::find(EU_CountryCodes.begin(), EU_CountryCodes.end(), code) != EU_CountryCodes.end();
}

// True once the question is settled, which includes a refusal and a country where none was asked.
bool GDPRManager::HasAlreadyConsent() const {
    return PlayerPrefs::GetInt(hasAskedGDPRPlayerPrefKey, 0) == 1;
}

// Changes the flags only; nothing is stored or announced until ApplyConsent.
void GDPRManager::AcceptAll() {
    hasEnableCustomAds = true;
    hasEnableDataCollection = true;
}

void GDPRManager::RejectAll() {
    hasEnableCustomAds = false;
    hasEnableDataCollection = false;
}

void GDPRManager::RejectCustomAds() {
    hasEnableCustomAds = false;
    StoreBool(customAdsPlayerPrefKey, false);
    TellAdsTheStoredAnswer();
}

void GDPRManager::RejectDataCollection() {
    hasEnableDataCollection = false;
    StoreBool(collectDatePlayerPrefKey, false);
    ApplyToAnalytics();
}

void GDPRManager::AcceptDataCollection() {
    hasEnableDataCollection = true;
    StoreBool(collectDatePlayerPrefKey, true);
    ApplyToAnalytics();
}

void GDPRManager::SetCustomAds(bool newCustomAds) {
    hasEnableCustomAds = newCustomAds;
}

void GDPRManager::SetDataCollection(bool newCollectData) {
    hasEnableDataCollection = newCollectData;
}

void GDPRManager::ApplyConsent() {
    DisplayUI(false);
    StoreBool(customAdsPlayerPrefKey, hasEnableCustomAds);
    StoreBool(collectDatePlayerPrefKey, hasEnableDataCollection);
    PlayerPrefs::SetInt(hasAskedGDPRPlayerPrefKey, 1);
    ApplyToAnalytics();
    // The player has answered: the ad service gets their choice on personalised ads.
    OnConsentStateReady.Raise(hasEnableCustomAds);
}

void GDPRManager::DisplayUI(bool state) {
    // Without a dialog in the scene the call does nothing.
    if (SceneObject* dialog = UI_GDPR.Get()) dialog->SetActive(state);
}

bool GDPRManager::LearnMore() {
    return WebBrowserService::Current().Open(privacyPolicyUrl);
}

void GDPRManager::PostponeAskConsent() {
    CancelInvoke("AskConsent");
}

void GDPRManager::ApplyToAnalytics() const {
    IAnalytics& analytics = AnalyticsService::Current();
    if (PlayerPrefs::GetInt(collectDatePlayerPrefKey, 1) != 1) {
        analytics.DropHeldEvents();
        analytics.SetEventSubmission(false);
    } else if (!HasAlreadyConsent()) {
        // Also when only the usage-data switch said yes: the question itself is still to come.
        analytics.HoldEvents();
    } else {
        analytics.SetEventSubmission(true);
        analytics.SendHeldEvents();
    }
}

void GDPRManager::TellAdsTheStoredAnswer() const {
    OnConsentStateReady.Raise(PlayerPrefs::GetInt(customAdsPlayerPrefKey, 1) == 1);
}

void GDPRManager::StoreBool(const std::string& key, bool value) {
    // Kept as 1 or 0 because the readers compare with those numbers.
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}

} // namespace ps
