/*
 * Drives the consent manager through a scene built on fake services and checks when the consent
 * dialog appears and which PlayerPrefs keys get written. The web answer, or a hold on requests, is
 * set before BuildScene, because the lookup goes out during the frame that BuildScene steps. The
 * country then settles ConsentNeed, CheckForGDPRConsentNeed brings up the dialog after a delay,
 * and ApplyConsent stores the answers and closes it. Tests move the clock with world.Step and
 * world.Seconds.
 */
#include "platform/core/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "services/GDPRManager.h"
#include "services/GDPR_PopUpScripts.h"
#include "ServicesWorld.h"

#include <gtest/gtest.h>

namespace ps::test {
namespace {

constexpr const char* Service = "https://geo.test";
// The manager is given Service alone, yet answers are scripted for this address, so the tests rely
// on it adding /json itself.
constexpr const char* Endpoint = "https://geo.test/json";

// One install of the game: fake services, and the manager with its dialog as the scene builder
// places them. The lookup starts with the first frame.
class Install {
  public:
    void BuildScene() {
        // The builder runs again on a reload, which points dialog at the new scene's object.
        world.engine.GetScene().SetBuilder([this](Scene& scene) {
            dialog = scene.CreateObject("UI_GDPR");
            SceneObject* holder = scene.CreateObject("GDPRManager");
            // Kept inactive while the fields are filled, so the manager starts with its dialog and
            // both URLs in place.
            holder->SetActive(false);
            auto* m = holder->AddComponent<GDPRManager>();
            m->UI_GDPR = dialog;
            m->geoLocationService = Service;
            m->privacyPolicyUrl = "https://pairsiege.test/privacy";
            holder->SetActive(true);
        });
        world.engine.GetScene().Load();
        world.Step();
    }
    GDPRManager& Manager() { return *GDPRManager::Instance(); }
    // The Ref turns false once its object is destroyed, so it is tested before use.
    bool DialogShown() const { return dialog && dialog->ActiveSelf(); }

    ServicesWorld world;
    Ref<SceneObject> dialog;
};

class GDPRManagerTest : public ::testing::Test, protected Install {};

TEST(GDPRConsentTest, TheCountryDecidesWhetherTheQuestionIsAsked) {
    // FR and fr differ only in letter case and get opposite results: the code is matched
    // case-sensitively.
    struct Case {
        const char* answer;
        GDPRConsentNeed need;
        // Value right after the lookup. A country that needs no consent stores 1 without any
        // dialog; FR stays at 0 until an answer is applied.
        int hasAsked;
        bool dialogOnCheck;
    } cases[] = {
        {R"({"status":"success","countryCode":"FR"})", GDPRConsentNeed::NEEDED, 0, true},
        {R"({"status":"success","countryCode":"US"})", GDPRConsentNeed::NOT_NEEDED, 1, false},
        {R"({"status":"success","countryCode":"fr"})", GDPRConsentNeed::NOT_NEEDED, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Install install;
        install.world.web.Answer(Endpoint, 200, c.answer);
        install.BuildScene();
        EXPECT_EQ(install.Manager().ConsentNeed, c.need);
        EXPECT_EQ(PlayerPrefs::GetInt("GDPR_hasAsked", 0), c.hasAsked);
        install.Manager().CheckForGDPRConsentNeed(true);
        // Longer than the 2 s delay, so a hidden dialog means it was not asked, rather than not
        // yet.
        install.world.Seconds(3);
        EXPECT_EQ(install.DialogShown(), c.dialogOnCheck);
    }
}

TEST_F(GDPRManagerTest, AnUnreachableServiceLeavesTheCountryUnknownAndTheQuestionIsAskedAnyway) {
    world.web.Unreachable(Endpoint, "Could not resolve host: geo.test");
    BuildScene();
    EXPECT_EQ(Manager().ConsentNeed, GDPRConsentNeed::UNKNOWN);
    EXPECT_TRUE(world.log.Has(LogLevel::Info, {"GDPR Manager : Could not resolve host"}));
    EXPECT_TRUE(Manager().NeedGDPR());

    Manager().CheckForGDPRConsentNeed(true);
    world.Seconds(1.9f);
    EXPECT_FALSE(DialogShown()) << "asked 2 s after the check";
    world.Seconds(0.2f);
    EXPECT_TRUE(DialogShown());

    // The country is still UNKNOWN; this flag alone turns the answer of NeedGDPR round.
    Manager().askConsentIfLocaleUnknown = false;
    EXPECT_FALSE(Manager().NeedGDPR());
}

TEST_F(GDPRManagerTest, AnUnreadableAnswerIsRetriedFiveSecondsLater) {
    world.web.Answer(Endpoint, 200, "<html>busy</html>");
    BuildScene();
    EXPECT_EQ(Manager().ConsentNeed, GDPRConsentNeed::NOT_NEEDED);
    EXPECT_TRUE(world.log.Has(LogLevel::Error, {"GDPR Manager : Could not get geo data: "}));
    EXPECT_EQ(PlayerPrefs::GetInt("GDPR_hasAsked", 0), 0) << "nothing is known of the country";
    EXPECT_EQ(world.web.asked.size(), 1u);

    // The 5.1 s pass the retry delay once, so the count of requests goes from 1 to 2 and the
    // second answer replaces the provisional NOT_NEEDED.
    world.web.Answer(Endpoint, 200, R"({"countryCode":"DE"})");
    world.Seconds(5.1f);
    EXPECT_EQ(world.web.asked.size(), 2u);
    EXPECT_EQ(Manager().ConsentNeed, GDPRConsentNeed::NEEDED);
}

TEST_F(GDPRManagerTest, AnswersAreStoredOnlyWhenApplied) {
    world.web.Unreachable(Endpoint, "offline");
    BuildScene();
    std::vector<bool> ready;
    Subscription s = GDPRManager::OnConsentStateReady.Subscribe([&](bool consent) { ready.push_back(consent); });

    Manager().RejectAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("GDPR_customAds"));
    EXPECT_FALSE(PlayerPrefs::HasKey("GDPR_collectData"));
    EXPECT_FALSE(PlayerPrefs::HasKey("GDPR_hasAsked"));

    Manager().DisplayUI(true);
    Manager().ApplyConsent();
    EXPECT_FALSE(DialogShown());
    // The default is the opposite of the expected value, so a key that was never written fails the
    // check.
    EXPECT_EQ(PlayerPrefs::GetInt("GDPR_customAds", 1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("GDPR_collectData", 1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("GDPR_hasAsked", 0), 1);
    EXPECT_EQ(ready, std::vector<bool>{false});

    // The country is still unknown, so it is the stored GDPR_hasAsked that keeps the dialog away.
    Manager().CheckForGDPRConsentNeed(true);
    world.Seconds(3);
    EXPECT_FALSE(DialogShown()) << "asked once per install";

    Manager().AcceptDataCollection();
    EXPECT_EQ(PlayerPrefs::GetInt("GDPR_collectData", 0), 1) << "the single answers are stored at once";
}

TEST_F(GDPRManagerTest, ACheckBeforeTheLookupAnsweredAsksOnceTheCountryIsKnown) {
    world.web.holdRequests = true;
    BuildScene();
    Manager().CheckForGDPRConsentNeed(false);
    EXPECT_FALSE(Manager().hasEnableCustomAds);
    world.web.Answer(Endpoint, 200, R"({"countryCode":"IT"})");
    world.Seconds(1);
    world.web.holdRequests = false;
    world.web.ReleasePending();
    // The check was made 2.2 s ago but the answer came only 1.2 s ago, so the dialog does not wait
    // a full 2 s after the answer.
    world.Seconds(1.2f);
    EXPECT_EQ(Manager().ConsentNeed, GDPRConsentNeed::NEEDED);
    EXPECT_TRUE(DialogShown());
    EXPECT_TRUE(world.log.Has(LogLevel::Info, {"GDPR Manager : Asking for consent : NEEDED"}));
}

TEST_F(GDPRManagerTest, TheKeptManagerWorksWithEachNewSceneDialog) {
    world.web.Unreachable(Endpoint, "offline");
    BuildScene();
    GDPRManager* kept = &Manager();
    Ref<SceneObject> firstDialog = dialog;

    world.engine.GetScene().RequestReload();
    // The rebuilt scene brings a second manager, which must be gone by now, and a new dialog,
    // which the kept manager must adopt.
    world.Step(2);
    EXPECT_FALSE(firstDialog);
    EXPECT_EQ(GDPRManager::Instance(), kept);
    EXPECT_EQ(world.engine.GetScene().FindObjectsOfType<GDPRManager>().size(), 1u);
    kept->DisplayUI(true);
    EXPECT_TRUE(DialogShown()) << "the new scene's dialog";
    kept->ApplyConsent();
    EXPECT_FALSE(DialogShown());
}

TEST_F(GDPRManagerTest, ThePopUpsControlsReachTheManagerAndTheAnalyticsSwitch) {
    world.web.Unreachable(Endpoint, "offline");
    BuildScene();
    auto* popUp = world.Object("Dialog controls")->AddComponent<GDPR_PopUpScripts>();
    // A single answer is stored without ApplyConsent, unlike RejectAll.
    popUp->RejectCustomAds();
    EXPECT_EQ(PlayerPrefs::GetInt("GDPR_customAds", 1), 0);
    popUp->SwitchEventSubmission(false);
    EXPECT_FALSE(world.analytics.EventSubmission());
    Manager().LearnMore();
    EXPECT_EQ(world.browser.opened, std::vector<std::string>{"https://pairsiege.test/privacy"});
}

} // namespace
} // namespace ps::test
