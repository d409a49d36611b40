/*
 * Follows the consent question from the country lookup to its effect on analytics and ads. Install
 * loads a small scene with the manager, its dialog and the analytics manager, and the first frame
 * sends the lookup to a fake web service. Tests steer it with prepared answers, held requests and
 * simulated seconds, then look at the dialog, the stored answers and the recorded events. Stored
 * values have to be set before BuildScene, and so does a web answer unless requests are held. The
 * manager outlives a scene reload, whereas the dialog is replaced.
 */
#include "services/GDPRManager.h"
#include "ServicesWorld.h"
#include "platform/core/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "services/AnalyticsManager.h"
#include "services/GDPR_PopUpScripts.h"
#include "services/SDKEventManager.h"

#include <gtest/gtest.h>

namespace ps::test {
namespace {

// The manager is given this base address and asks at Endpoint, the same with /json added. The fake
// web service is keyed by the full address.
constexpr const char* Service = "https://geo.test";
constexpr const char* Endpoint = "https://geo.test/json";

// One install of the game: fake services, and the manager with its dialog as the scene builder
// places them. The lookup starts with the first frame.
class Install {
  public:
    void BuildScene() {
        // The builder runs again on each reload, so `dialog` then points to the new scene's
        // object. It captures `this`, so the Install must stay in place while the scene can still
        // be built.
        world.engine.GetScene().SetBuilder([this](Scene& scene) {
            dialog = scene.CreateObject("UI_GDPR");
            SceneObject* holder = scene.CreateObject("GDPRManager");
            // The manager must find its dialog and addresses set when it wakes, so the holder is
            // activated after the assignments.
            holder->SetActive(false);
            auto* m = holder->AddComponent<GDPRManager>();
            m->UI_GDPR = dialog;
            m->geoLocationService = Service;
            m->privacyPolicyUrl = "https://pairsiege.test/privacy";
            holder->SetActive(true);
            scene.CreateObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
        });
        world.engine.GetScene().Load();
        // One frame sends the lookup and, unless requests are held, also delivers its answer.
        // Tests can therefore read ConsentNeed right after BuildScene.
        world.Step();
    }
    // Valid after BuildScene has run; before that there is no instance to dereference.
    GDPRManager& Manager() { return *GDPRManager::Instance(); }
    // The Ref turns false once its object is destroyed, so a dialog from a scene that has gone
    // counts as not shown.
    bool DialogShown() const { return dialog && dialog->ActiveSelf(); }

    // Declared before `dialog`, so the world is destroyed after the reference into its scene.
    ServicesWorld world;
    Ref<SceneObject> dialog;
};

// Gives each TEST_F its own Install with direct access to its members. Table tests use plain TEST
// and create an Install per case, so that stored answers do not leak from one case to the next.
class GDPRManagerTest : public ::testing::Test, protected Install {};

// Country codes match in either letter case. A country outside the Union marks the question as
// settled (hasAsked 1) without showing it, while an unknown country leaves it open and is asked.
TEST(GDPRConsentTest, TheCountryDecidesWhetherTheQuestionIsAsked) {
    struct Case {
        const char* answer;
        GDPRConsentNeed need;
        int hasAsked;
        bool dialogOnCheck;
    } cases[] = {
        {R"({"status":"success","countryCode":"FR"})", GDPRConsentNeed::NEEDED, 0, true},
        {R"({"status":"success","countryCode":"US"})", GDPRConsentNeed::NOT_NEEDED, 1, false},
        {R"({"status":"success","countryCode":"fr"})", GDPRConsentNeed::NEEDED, 0, true},
        // Greece: the Union's own code and the one lookups answer with.
        {R"({"status":"success","countryCode":"GR"})", GDPRConsentNeed::NEEDED, 0, true},
        {R"({"status":"success","countryCode":"el"})", GDPRConsentNeed::NEEDED, 0, true},
        // Nothing known of the country: asked, as after a failed request.
        {R"({"status":"fail","message":"reserved range"})", GDPRConsentNeed::UNKNOWN, 0, true},
        {"<html>busy</html>", GDPRConsentNeed::UNKNOWN, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Install install;
        install.world.web.Answer(Endpoint, 200, c.answer);
        install.BuildScene();
        EXPECT_EQ(install.Manager().ConsentNeed, c.need);
        EXPECT_EQ(PlayerPrefs::GetInt("GDPR_hasAsked", 0), c.hasAsked);
        install.Manager().CheckForGDPRConsentNeed(true);
        // Longer than the two seconds a check may wait for the country, so a dialog still hidden
        // now is not merely late.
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

    // The check's own lookup fails at once: all there is to know is known, so no 2 s wait.
    Manager().CheckForGDPRConsentNeed(true);
    world.Step(2);
    EXPECT_TRUE(DialogShown());

    // An unknown country needs the question just while this flag is set; with it cleared, the same
    // state asks nothing.
    Manager().askConsentIfLocaleUnknown = false;
    EXPECT_FALSE(Manager().NeedGDPR());
}

TEST_F(GDPRManagerTest, ASlowLookupIsWaitedForTwoSeconds) {
    // The request stays open and is not released, so what ends the wait is the two-second limit:
    // hidden at 1.9 s, shown at 2.1 s.
    world.web.holdRequests = true;
    BuildScene();
    Manager().CheckForGDPRConsentNeed(true);
    world.Seconds(1.9f);
    EXPECT_FALSE(DialogShown());
    world.Seconds(0.2f);
    EXPECT_TRUE(DialogShown()) << "still unknown after 2 s: asked";
    EXPECT_TRUE(world.log.Has(LogLevel::Info, {"GDPR Manager : Asking for consent : UNKNOWN"}));
}

TEST_F(GDPRManagerTest, UnreadableAnswersAreAskedAgainAHandfulOfTimesWithGrowingDelays) {
    world.web.Answer(Endpoint, 200, "<html>busy</html>");
    BuildScene();
    EXPECT_TRUE(world.log.Has(LogLevel::Error, {"GDPR Manager : Could not get geo data: "}));
    EXPECT_EQ(world.web.asked.size(), 1u);
    world.Seconds(4.9f);
    EXPECT_EQ(world.web.asked.size(), 1u);
    world.Seconds(0.2f);
    EXPECT_EQ(world.web.asked.size(), 2u) << "again 5 s later";
    // Time is now 14.9 s. The second lookup came at about 5 s and the next is due 10 s after it,
    // so the count is still two; at 15.2 s it is three.
    world.Seconds(9.8f);
    EXPECT_EQ(world.web.asked.size(), 2u);
    world.Seconds(0.3f);
    EXPECT_EQ(world.web.asked.size(), 3u) << "then 10 s later";

    // A check asks at once instead of at the pending retry: still one lookup at a time.
    Manager().CheckForGDPRConsentNeed(true);
    world.Step(2);
    EXPECT_EQ(world.web.asked.size(), 4u);
    EXPECT_TRUE(DialogShown());
    // Ample time for the remaining retry. Three timed lookups and the one from the check make
    // four, so a single retry is left before MaxLookups, which is five, ends them.
    world.Seconds(600);
    EXPECT_EQ(world.web.asked.size(), std::size_t(GDPRManager::MaxLookups));
    EXPECT_TRUE(world.log.Has(LogLevel::Warning, {"still unknown after 5 lookups"}));
    // With the lookups used up, a check asks at once.
    Manager().DisplayUI(false);
    Manager().CheckForGDPRConsentNeed(true);
    // No frame is stepped after the check: with no lookup left to wait for, the dialog opens
    // inside the call.
    EXPECT_TRUE(DialogShown());
    EXPECT_EQ(world.web.asked.size(), std::size_t(GDPRManager::MaxLookups));
    EXPECT_EQ(Manager().ConsentNeed, GDPRConsentNeed::UNKNOWN);
    EXPECT_EQ(PlayerPrefs::GetInt("GDPR_hasAsked", 0), 0) << "nothing is known of the country";
}

TEST_F(GDPRManagerTest, OnlyTheCountryOfTheAnswerIsWrittenDown) {
    world.web.Answer(
        Endpoint, 200,
        R"({"status":"success","country":"France","countryCode":"FR","city":"Lyon","zip":"69001",)"
        R"("lat":45.7578,"lon":4.832,"isp":"Example Telecom","query":"203.0.113.7"})");
    BuildScene();
    EXPECT_TRUE(world.log.Has(LogLevel::Info, {"GDPR Manager : CC = FR"}));
    // The coordinate is searched as 45.75 so that a rounded form such as 45.758 is caught as well
    // as the full value.
    for (const auto& line : world.log.lines)
        for (const char* personal : {"203.0.113.7", "Lyon", "69001", "45.75", "4.832", "Example Telecom"})
            EXPECT_EQ(line.message.find(personal), std::string::npos) << line.message;
}

TEST_F(GDPRManagerTest, AQuestionTakenBackIsNotShownAndTheNextCheckAsksIt) {
    world.web.holdRequests = true;
    world.web.Answer(Endpoint, 200, R"({"countryCode":"IT"})");
    BuildScene();
    Manager().CheckForGDPRConsentNeed(true);
    // Withdraws the pending question but not the lookup: the country that arrives afterwards is
    // still recorded as NEEDED, though nothing opens.
    Manager().PostponeAskConsent(); // play pressed before the country came
    world.web.ReleasePending();
    world.Seconds(3);
    EXPECT_EQ(Manager().ConsentNeed, GDPRConsentNeed::NEEDED);
    EXPECT_FALSE(DialogShown());
    Manager().CheckForGDPRConsentNeed(true); // the next title screen
    // The country is known by now, so the check shows the dialog within the call, with no frame in
    // between.
    EXPECT_TRUE(DialogShown());
}

// What the player answers decides what becomes of the events reported before the answer (the
// tutorial's): sent in their order after a yes, never after a no; and so for what follows.
TEST(GDPRAnalyticsTest, EventsWaitForTheAnswerThenGoOutOrAreDropped) {
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept);
        Install install;
        install.world.web.Answer(Endpoint, 200, R"({"countryCode":"DE"})");
        install.BuildScene();
        // Reported while the country is known to need consent but no answer exists, so these
        // events are held back.
        SDKEventManager::LevelStarted();
        SDKEventManager::LevelSucceed("Tutorial");
        EXPECT_TRUE(install.world.analytics.events.empty()) << "nothing leaves before the answer";

        if (accept)
            install.Manager().AcceptAll();
        else
            install.Manager().RejectAll();
        // AcceptAll and RejectAll merely note the choice. This call stores it and decides the fate
        // of the held events.
        install.Manager().ApplyConsent();
        SDKEventManager::CustomEvent("Toggle:SoundFX:False");
        // The reload builds another AnalyticsManager, whose start-up must keep to the answer
        // already given.
        install.world.engine.GetScene().RequestReload(); // the next game
        install.world.Step(2);
        SDKEventManager::LevelStarted();

        std::vector<std::string> ids;
        for (const AnalyticsEvent& e : install.world.analytics.events)
            ids.push_back(e.id);
        // Four calls make five events, because LevelSucceed sends a general one and one with its
        // argument. The first three were held, and they must come before the later two.
        const std::vector<std::string> sent{"Start_Game", "Win_Game", "Win_Game:Tutorial",
                                            "Toggle:SoundFX:False", "Start_Game"};
        EXPECT_EQ(ids, accept ? sent : std::vector<std::string>());
    }
}

TEST_F(GDPRManagerTest, ACountryOutsideTheUnionSendsWhatWasHeldWithoutAsking) {
    world.web.holdRequests = true;
    world.web.Answer(Endpoint, 200, R"({"countryCode":"CA"})");
    BuildScene();
    SDKEventManager::LevelStarted();
    EXPECT_TRUE(world.analytics.events.empty());
    world.web.ReleasePending();
    // The country alone releases the held event; no dialog or answer is involved.
    world.Step(2);
    ASSERT_EQ(world.analytics.events.size(), 1u);
    EXPECT_EQ(world.analytics.events[0].id, "Start_Game");
}

TEST_F(GDPRManagerTest, TheUsageDataSwitchStopsAndResumesSendingAtOnce) {
    // Nothing is stored for GDPR_collectData, and "before" still goes out, so a missing value
    // counts as permission once the question has been answered.
    PlayerPrefs::SetInt("GDPR_hasAsked", 1); // answered yes in an earlier run
    world.web.Answer(Endpoint, 200, R"({"countryCode":"FR"})");
    BuildScene();
    SDKEventManager::CustomEvent("before");
    Manager().RejectDataCollection();
    SDKEventManager::CustomEvent("refused");
    world.engine.GetScene().RequestReload(); // the next game, with its own analytics start-up
    world.Step(2);
    SDKEventManager::CustomEvent("refused, next game");
    Manager().AcceptDataCollection();
    SDKEventManager::CustomEvent("after");
    // Events reported while collection is refused are dropped for good: switching it on again does
    // not bring them back, unlike those held before a first answer.
    EXPECT_EQ(world.analytics.DesignIds(), (std::vector<std::string>{"before", "after"}));
}

// The ad service hears the stored personalised-ads answer: a returning player's from the first
// frame, a new player's once given, and every change of it.
TEST(GDPRAdsTest, TheAdServiceHearsTheStoredAnswerFromTheStartAndEveryChange) {
    // In the last case customAds is 1 but the question was not asked, so that value is not an
    // answer and nothing is told at the start.
    struct Case {
        int hasAsked;
        int customAds;
        std::vector<bool> atStart;
    } cases[] = {{1, 1, {true}}, {1, 0, {false}}, {0, 1, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hasAsked * 10 + c.customAds);
        Install install;
        // The listener has to be there before BuildScene, because a stored answer is announced
        // during start-up. `told` is declared before the subscription so that it outlives the
        // listener writing to it.
        std::vector<bool> told;
        Subscription s =
            GDPRManager::OnConsentStateReady.Subscribe([&](bool consent) { told.push_back(consent); });
        PlayerPrefs::SetInt("GDPR_hasAsked", c.hasAsked);
        PlayerPrefs::SetInt("GDPR_customAds", c.customAds);
        install.world.web.Answer(Endpoint, 200, R"({"countryCode":"NL"})");
        install.BuildScene();
        EXPECT_EQ(told, c.atStart);
        install.Manager().RejectCustomAds(); // the settings switch turned off
        std::vector<bool> then = c.atStart;
        // The change is announced even when the value stays the same: the case that starts with
        // {false} ends with {false, false}.
        then.push_back(false);
        EXPECT_EQ(told, then);
    }
}

TEST_F(GDPRManagerTest, AnswersAreStoredOnlyWhenApplied) {
    world.web.Unreachable(Endpoint, "offline");
    BuildScene();
    std::vector<bool> ready;
    Subscription s =
        GDPRManager::OnConsentStateReady.Subscribe([&](bool consent) { ready.push_back(consent); });

    // Changes the manager's own state alone, so none of the three keys may exist yet.
    Manager().RejectAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("GDPR_customAds"));
    EXPECT_FALSE(PlayerPrefs::HasKey("GDPR_collectData"));
    EXPECT_FALSE(PlayerPrefs::HasKey("GDPR_hasAsked"));

    Manager().DisplayUI(true);
    Manager().ApplyConsent();
    EXPECT_FALSE(DialogShown());
    // The fallback is the opposite of the expected value, so a key that was not written fails the
    // check.
    EXPECT_EQ(PlayerPrefs::GetInt("GDPR_customAds", 1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("GDPR_collectData", 1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("GDPR_hasAsked", 0), 1);
    // Both answers are applied together but announced once, with the personalised-ads answer.
    EXPECT_EQ(ready, std::vector<bool>{false});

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
    // Half of the two-second wait has passed when the held request is released. After 1.2 s more,
    // at 2.2 s, the question must be up and logged as NEEDED, not UNKNOWN.
    world.Seconds(1);
    world.web.holdRequests = false;
    world.web.ReleasePending();
    world.Seconds(1.2f);
    EXPECT_EQ(Manager().ConsentNeed, GDPRConsentNeed::NEEDED);
    EXPECT_TRUE(DialogShown());
    EXPECT_TRUE(world.log.Has(LogLevel::Info, {"GDPR Manager : Asking for consent : NEEDED"}));
}

TEST_F(GDPRManagerTest, TheKeptManagerWorksWithEachNewSceneDialog) {
    world.web.Unreachable(Endpoint, "offline");
    BuildScene();
    GDPRManager* kept = &Manager();
    // Keeps hold of the old scene's dialog; the Ref must read as empty once the reload has
    // destroyed that object.
    Ref<SceneObject> firstDialog = dialog;

    world.engine.GetScene().RequestReload();
    world.Step(2);
    EXPECT_FALSE(firstDialog);
    EXPECT_EQ(GDPRManager::Instance(), kept);
    // The builder creates another GDPRManager on reload, so a count of one shows that the
    // duplicate goes and the kept one stays.
    EXPECT_EQ(world.engine.GetScene().FindObjectsOfType<GDPRManager>().size(), 1u);
    kept->DisplayUI(true);
    EXPECT_TRUE(DialogShown()) << "the new scene's dialog";
    kept->ApplyConsent();
    EXPECT_FALSE(DialogShown());
}

TEST_F(GDPRManagerTest, ThePopUpsControlsReachTheManagerAndTheAnalyticsSwitch) {
    world.web.Unreachable(Endpoint, "offline");
    BuildScene();
    // Placed on an object of its own with no reference to the manager, so the controls have to
    // find it themselves.
    auto* popUp = world.Object("Dialog controls")->AddComponent<GDPR_PopUpScripts>();
    popUp->RejectCustomAds();
    // A single refusal is stored straight away, without ApplyConsent.
    EXPECT_EQ(PlayerPrefs::GetInt("GDPR_customAds", 1), 0);
    popUp->SwitchEventSubmission(false);
    EXPECT_FALSE(world.analytics.EventSubmission());
    Manager().LearnMore();
    EXPECT_EQ(world.browser.opened, std::vector<std::string>{"https://pairsiege.test/privacy"});
}

} // namespace
} // namespace ps::test
