/*
 * Reads the ad settings once, then passes them on in turn to the house ad service, a new ad
 * controller and the double-gold button. Read errors are logged and the build goes on with the
 * settings that were read.
 */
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

    // Any other ad service fails the cast and is left as it is.
    if (auto* house = dynamic_cast<HouseAdService*>(&AdService::Current())) {
        HouseAdService::Settings s = settings.houseAds;
        // How long it takes to start and how tall its banner is are the service's own.
        s.initializeSeconds = house->GetSettings().initializeSeconds;
        s.bannerHeightPixels = house->GetSettings().bannerHeightPixels;
        house->Configure(s);
    }

    SceneObject* object = scene.CreateObject("MonetizationManager");
    // Switched off before the component goes in, so its settings and key are in place before the
    // caller switches it on.
    object->SetActive(false);
    roots.push_back(object);
    auto* ads = object->AddComponent<MonetizationManager>();
    static_cast<MonetizationManagerSettings&>(*ads) = settings;
    // A setting of the machine, never content, never logged.
    ads->sdkKey = AdsContent::ReadSdkKey();

    // Without a panel or its button only the rewarded part is skipped; the controller is already
    // in `roots`.
    if (!success) return;
    SceneObject* doubled = success->CollectButtonDouble.Get();
    Button* press = doubled ? doubled->GetComponent<Button>() : nullptr;
    if (!press) return;
    RewardedButton::Attach<Rewarded_X2Currency>(*press, settings.doubleGoldPlacement).panel = success;
    ScreenParts::RewardedMark(scene, *press);
    doubled->SetActive(true);
}

} // namespace ps
