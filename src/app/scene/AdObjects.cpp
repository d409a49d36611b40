#include "app/scene/AdObjects.h"

#include "ads/MonetizationManager.h"
#include "ads/Rewarded_X2Currency.h"
#include "app/content/AdsContent.h"
#include "app/ui/ScreenParts.h"
#include "platform/content/ContentReader.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/services/AdService.h"
#include "screens/SuccessPanel.h"

namespace ps {

void AdObjects::Build(Scene& scene, const ContentDocument& content, SuccessPanel* success,
                      std::vector<SceneObject*>& roots) {
    ContentReader reader(content, AdsContent::FileName);
    const AdsContent settings = AdsContent::Read(reader);
    for (const ContentError& error : reader.Errors())
        Log::Error("{}", error.Line());

    if (auto* house = dynamic_cast<HouseAdService*>(&AdService::Current())) {
        HouseAdService::Settings s = house->GetSettings();
        s.loadSeconds = settings.loadSeconds;
        s.interstitialCloseSeconds = settings.interstitialCloseSeconds;
        s.rewardedSeconds = settings.rewardedSeconds;
        s.consentDialogApplies = settings.consentDialogApplies;
        s.title = settings.title;
        s.interstitialPitch = settings.interstitialPitch;
        s.rewardedPitch = settings.rewardedPitch;
        s.bannerPitch = settings.bannerPitch;
        house->Configure(s);
    }

    SceneObject* object = scene.CreateObject("MonetizationManager");
    object->SetActive(false);
    roots.push_back(object);
    auto* ads = object->AddComponent<MonetizationManager>();
    ads->EnableMonetisation = settings.EnableMonetisation;
    ads->ActivateAds = settings.ActivateAds;
    ads->ActivateBanner = settings.ActivateBanner;
    ads->TEST_MODE = settings.TEST_MODE;
    ads->ResetTimerWithRewarded = settings.ResetTimerWithRewarded;
    ads->AdShowingFrequency = settings.AdShowingFrequency;
    ads->interstitialAdUnitId = settings.InterstitialAdUnitID;
    ads->rewardedAdUnitId = settings.RewardedAdUnitID;
    ads->bannerAdUnitId = settings.BannerAdUnitID;
    ads->bannerBackgroundColor = settings.bannerBackgroundColor;
    // A setting of the machine, never content, never logged.
    ads->sdkKey = AdsContent::ReadSdkKey();

    if (!success) return;
    SceneObject* doubled = success->CollectButtonDouble.Get();
    Button* press = doubled ? doubled->GetComponent<Button>() : nullptr;
    if (!press) return;
    RewardedButton::Attach<Rewarded_X2Currency>(*press, settings.doubleGoldPlacement).panel = success;
    ScreenParts::RewardedMark(scene, *press);
    doubled->SetActive(true);
}

} // namespace ps
