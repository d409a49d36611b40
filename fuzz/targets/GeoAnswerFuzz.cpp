// geo_answer: the input as the geolocation service's answer. The consent manager asks for the
// country when the scene starts, reads the answer and decides whether consent must be asked;
// whatever came back, the decision is one of its three and the question flow goes on.
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/FakeAnalytics.h"
#include "platform/services/FakeWebClient.h"
#include "platform/services/WebService.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PreferenceStore.h"
#include "services/GDPRManager.h"
#include "targets/FuzzTargets.h"
#include "targets/FuzzWorld.h"

namespace ps::fuzz {
namespace {

constexpr const char* Service = "https://geo.invalid";
constexpr const char* Endpoint = "https://geo.invalid/json";

void Run(std::string_view input) {
    FuzzWorld::Get();
    auto store = PreferenceStore::OpenInMemory();
    PreferenceStore::SetCurrent(store.get());
    {
        FakeWebClient web;
        FakeAnalytics analytics;
        WebService::Scope webScope(web);
        AnalyticsService::Scope analyticsScope(analytics);
        web.Answer(Endpoint, 200, std::string(input));

        Engine engine(1);
        engine.GetScene().SetBuilder([](Scene& scene) {
            SceneObject* dialog = scene.CreateObject("UI_GDPR");
            SceneObject* holder = scene.CreateObject("GDPRManager");
            holder->SetActive(false);
            auto* manager = holder->AddComponent<GDPRManager>();
            manager->UI_GDPR = dialog;
            manager->geoLocationService = Service;
            holder->SetActive(true);
        });
        engine.GetScene().Load();
        for (int frame = 0; frame < 3; ++frame)
            engine.Step(1.0f / 60);
        GDPRManager* manager = GDPRManager::Instance();
        FuzzTargets::Require(manager != nullptr, "the consent manager is gone");
        const auto need = static_cast<int>(manager->ConsentNeed);
        FuzzTargets::Require(need >= 0 && need <= 2, "the consent decision is none of its values");
        const int asked = PlayerPrefs::GetInt("GDPR_hasAsked", 0);
        FuzzTargets::Require(asked == 0 || asked == 1, "the consent flag holds another value");
        manager->CheckForGDPRConsentNeed(true);
        for (int frame = 0; frame < 6 * 60; ++frame) // past the retry 5 s after an unreadable answer
            engine.Step(1.0f / 60);
    }
    PreferenceStore::SetCurrent(nullptr);
}

const bool added = FuzzTargets::Add("geo_answer", Run);

} // namespace
} // namespace ps::fuzz
