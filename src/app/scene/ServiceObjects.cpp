#include "app/scene/ServiceObjects.h"

#include "app/content/ServicesContent.h"
#include "app/ui/ConsentDialog.h"
#include "platform/content/ContentReader.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PlayerPrefs.h"
#include "services/AnalyticsManager.h"
#include "services/AndroidReviewManager.h"
#include "services/AttributionManager.h"
#include "services/GDPRManager.h"
#include "services/SDKEventManager.h"
#include "services/SocialManager.h"

#include <cstdlib>

namespace ps {
namespace {

// Asks the consent question each time the title screen's menu shows, once the tutorial is over
// (the first launch goes straight into the tutorial match; the player is asked on the title
// screen that follows it). The manager asks once per install. Leaving the menu (play pressed)
// takes back a question still waiting for the country, so it never opens over matchmaking or a
// match; the next title screen asks again.
class AskConsentOnShow : public Component {
  public:
    bool personalisedAds = true;
    // Asked at the next frame: on the run's first load the title shows before the consent
    // manager of the same scene is made.
    void OnEnable() override { pending = true; }
    void OnDisable() override {
        pending = false;
        if (GDPRManager* manager = GDPRManager::Instance()) manager->PostponeAskConsent();
    }
    void Update() override {
        if (!pending) return;
        pending = false;
        if (PlayerPrefs::GetInt("KEY_IsTutorial", 0) != 1) return;
        if (GDPRManager* manager = GDPRManager::Instance()) manager->CheckForGDPRConsentNeed(personalisedAds);
    }

  private:
    bool pending = false;
};

template <class T> T* Root(Scene& scene, const char* name, std::vector<SceneObject*>& roots) {
    SceneObject* object = scene.CreateObject(name);
    object->SetActive(false);
    roots.push_back(object);
    return object->AddComponent<T>();
}

} // namespace

void ServiceObjects::Build(Scene& scene, const ContentDocument& content, SceneObject& canvas,
                           SceneObject& menuView, std::vector<SceneObject*>& roots) {
    ContentReader reader(content, ServicesContent::FileName);
    const ServicesContent settings = ServicesContent::Read(reader);
    for (const ContentError& error : reader.Errors())
        Log::Error("{}", error.Line());

    SDKEventManager::adNetworkName = settings.adNetworkName;

    SceneObject& dialog = ConsentDialog::Build(scene, canvas.GetTransform());
    auto* consent = Root<GDPRManager>(scene, "GDPRManager", roots);
    consent->UI_GDPR = &dialog;
    static_cast<GDPRManagerSettings&>(*consent) = settings.consent;
    menuView.AddComponent<AskConsentOnShow>()->personalisedAds = settings.askWithPersonalisedAds;

    Root<AnalyticsManager>(scene, "AnalyticsManager", roots);

    auto* attribution = Root<AttributionManager>(scene, "AttributionManager", roots);
    static_cast<AttributionManagerSettings&>(*attribution) = settings.attribution;
    // A release build's setting; never content, never logged. The kept manager reads it into
    // its five numbers when it wakes (a malformed one is reported by its length only).
    if (const char* secret = std::getenv(ServicesContent::AttributionSecretVariable))
        attribution->m_appSecret = secret;

    Root<AndroidReviewManager>(scene, "AndroidReviewManager", roots);
    Root<SocialManager>(scene, "SocialManager", roots);
}

} // namespace ps
