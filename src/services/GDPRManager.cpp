#include "services/GDPRManager.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/services/WebBrowserService.h"
#include "platform/services/WebService.h"
#include "platform/store/PlayerPrefs.h"
#include "services/GeoLocaleData.h"

#include <algorithm>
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
        // A later load of the scene: the kept manager works with this scene's dialog from now on.
        kept->UI_GDPR = UI_GDPR;
    }
    if (!ClaimInstance()) return;
    DisplayUI(false);
}

void GDPRManager::Start() {
    CoroutineGetLocale();
}

void GDPRManager::CoroutineGetLocale() {
    StartRoutine(GetLocale());
}

Routine GDPRManager::GetLocale() {
    WebRequestPtr request = WebService::Current().Get(geoLocationService + "/json");
    // A named wait, not a temporary: g++ 12 mishandles temporaries with captures in co_await.
    WaitUntil answered{[request] { return request->Done(); }};
    co_await std::move(answered);
    const WebResponse& answer = request->Response();
    if (!answer.Succeeded()) {
        Log::Info("GDPR Manager : {}", answer.error);
        co_return;
    }
    Log::Info("GDPR Manager : {}", answer.body);
    ConsentNeed = GDPRConsentNeed::NOT_NEEDED;
    try {
        Log::Info("GDPR Manager : Received : {}", answer.body);
        const GeoLocaleData data = GeoLocaleData::FromJson(answer.body);
        Log::Info("GDPR Manager : CC = {}", data.countryCode);
        // An answer without a country (the service's own failure answer, for instance) cannot
        // tell that the player is outside the list, so it is not taken as an answer to store.
        if (data.countryCode.empty()) throw std::runtime_error("the answer has no countryCode");
        if (CountryNeedsGDPRConsent(data.countryCode)) {
            ConsentNeed = GDPRConsentNeed::NEEDED;
            Log::Info("GDPR Manager :  NEED CONSENT");
        } else {
            ConsentNeed = GDPRConsentNeed::NOT_NEEDED;
            PlayerPrefs::SetInt(hasAskedGDPRPlayerPrefKey, 1);
            // Nobody will be asked: the ad service can start with personalised ads as they are.
            OnConsentStateReady.Raise(PlayerPrefs::GetInt(customAdsPlayerPrefKey, 1) == 1);
        }
    } catch (const std::exception& failure) {
        Invoke("CoroutineGetLocale", 5.0f);
        Log::Error("GDPR Manager : Could not get geo data: {}", failure.what());
    }
}

void GDPRManager::CheckForGDPRConsentNeed(bool enableCustomAdvertising) {
    if (HasAlreadyConsent()) return;
    hasEnableCustomAds = enableCustomAdvertising;
    if (ConsentNeed != GDPRConsentNeed::UNKNOWN) {
        AskConsent();
        return;
    }
    CoroutineGetLocale();
    Invoke("AskConsent", 2.0f);
}

void GDPRManager::AskConsent() {
    Log::Info("GDPR Manager : Asking for consent : {}", GDPRConsentNeedName(ConsentNeed));
    if (ConsentNeed == GDPRConsentNeed::NEEDED ||
        (ConsentNeed == GDPRConsentNeed::UNKNOWN && askConsentIfLocaleUnknown))
        DisplayUI(true);
}

bool GDPRManager::NeedGDPR() const {
    return ConsentNeed == GDPRConsentNeed::NEEDED ||
           (ConsentNeed == GDPRConsentNeed::UNKNOWN && askConsentIfLocaleUnknown);
}

bool GDPRManager::CountryNeedsGDPRConsent(const std::string& countryCode) {
    return std::find(EU_CountryCodes.begin(), EU_CountryCodes.end(), countryCode) != EU_CountryCodes.end();
}

bool GDPRManager::HasAlreadyConsent() const {
    return PlayerPrefs::GetInt(hasAskedGDPRPlayerPrefKey, 0) == 1;
}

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
}

void GDPRManager::RejectDataCollection() {
    hasEnableDataCollection = false;
    StoreBool(collectDatePlayerPrefKey, false);
}

void GDPRManager::AcceptDataCollection() {
    hasEnableDataCollection = true;
    StoreBool(collectDatePlayerPrefKey, true);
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
    // The player has answered: the ad service gets their choice on personalised ads.
    OnConsentStateReady.Raise(hasEnableCustomAds);
}

void GDPRManager::DisplayUI(bool state) {
    if (SceneObject* dialog = UI_GDPR.Get()) dialog->SetActive(state);
}

bool GDPRManager::LearnMore() {
    return WebBrowserService::Current().Open(privacyPolicyUrl);
}

void GDPRManager::StoreBool(const std::string& key, bool value) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}

} // namespace ps
