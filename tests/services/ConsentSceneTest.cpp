// The consent question in the game scene as a player meets it: the scene of the shipped content
// with fake web, analytics, ad and attribution services, a bot pressing the screens' buttons.
// What the player answers (or has answered before) governs what the game sends.
#include "ServicesWorld.h"
#include "app/MatchCounter.h"
#include "app/bots/BotInput.h"
#include "app/bots/HumanBot.h"
#include "app/scene/SceneBuilder.h"
#include "app/ui/ConsentDialog.h"
#include "app/ui/SettingsScreen.h"
#include "match/GameManager.h"
#include "platform/core/Scene.h"
#include "platform/services/AdService.h"
#include "platform/services/FakeAdService.h"
#include "platform/store/PlayerPrefs.h"
#include "screens/LookingForGame.h"
#include "services/GDPRManager.h"
#include "support/WholeMatchRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace ps::test {
namespace {

constexpr const char* Endpoint = "https://ip-api.com/json"; // the shipped content's service

struct ConsentScene : ServicesWorld {
    FakeAdService ads;
    AdService::Scope adsScope{ads};
    SceneBuilder builder{WholeMatchRun::ShippedContent()};

    ConsentScene() : ServicesWorld() {
        engine.GetScene().SetBuilder([this](Scene& s) { builder.Build(s); });
    }
    // The scene goes while this world's services and store are still the current ones.
    ~ConsentScene() { engine.GetScene().Clear(); }

    void Launch() {
        engine.GetScene().Load();
        Step();
        ads.CompleteInitialization();
    }
    // The bot plays the human side and presses the menus, answering the question with `answer`
    // (none: it keeps its hands off the menus).
    void Bot(const char* answer) {
        HumanBot::Settings settings;
        settings.policy = HumanBot::Policy::Perfect;
        std::replace(settings.menuButtons.begin(), settings.menuButtons.end(),
                     std::string(ConsentDialog::AcceptButtonName), std::string(answer ? answer : ""));
        if (!answer) settings.menuButtons.clear();
        engine.GetSystem<HumanBot>().Configure(settings);
    }
    // Steps until `games` whole games are over (result screen left), at most 10 minutes each.
    bool PlayUntil(std::uint64_t games, const std::function<void()>& everyFrame = {}) {
        MatchCounter& counter = engine.GetSystem<MatchCounter>();
        for (int frame = 0; counter.Completed() < games && frame < 60 * 600 * static_cast<int>(games);
             ++frame) {
            Step();
            if (everyFrame) everyFrame();
        }
        return counter.Completed() >= games;
    }
    bool DialogShown() {
        SceneObject* dialog = engine.GetScene().Find("UI_GDPR");
        return dialog && dialog->ActiveInHierarchy();
    }
    std::vector<std::string> EventIds() const {
        std::vector<std::string> ids;
        for (const AnalyticsEvent& e : analytics.events)
            ids.push_back(e.kind == AnalyticsEvent::Kind::Ad ? "ad" : e.id);
        return ids;
    }
};

// A first run in the Union: the tutorial match is played before the question, so its events
// wait; the title screen after it asks, and the answer sends them in their order or drops them
// with everything after. No haptic fires before the scene has settled vibration (off).
TEST(ConsentScene, AFirstRunHoldsTheTutorialsEventsUntilTheAnswerAndTheAnswerGovernsTheRest) {
    struct Case {
        const char* button;
        bool yes;
    } cases[] = {{ConsentDialog::AcceptButtonName, true}, {ConsentDialog::RejectButtonName, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ConsentScene game;
        game.web.Answer(Endpoint, 200, R"({"status":"success","countryCode":"PT"})");
        game.Launch();
        EXPECT_TRUE(game.haptics.played.empty()) << "the first frame buzzed";
        game.Bot(c.button);

        bool askedDuringTheTutorial = false;
        ASSERT_TRUE(game.PlayUntil(1, [&] { askedDuringTheTutorial |= game.DialogShown(); }));
        EXPECT_FALSE(askedDuringTheTutorial);
        EXPECT_TRUE(game.analytics.events.empty()) << "the tutorial's events left before the answer";

        ASSERT_TRUE(game.PlayUntil(2));
        EXPECT_EQ(PlayerPrefs::GetInt("GDPR_hasAsked", 0), 1);
        EXPECT_EQ(game.ads.consentFlags, std::vector<bool>{c.yes});
        const std::vector<std::string> ids = game.EventIds();
        if (!c.yes) {
            EXPECT_TRUE(ids.empty()) << ids.size() << " events after REJECT ALL, the first " << ids.front();
            continue;
        }
        ASSERT_GE(ids.size(), 6u);
        EXPECT_EQ(std::vector<std::string>(ids.begin(), ids.begin() + 4),
                  (std::vector<std::string>{"Start_Game", "Win_Game", "Win_Game:Tutorial", "Start_Game"}));
    }
}

// The country comes only once play was pressed: the question waits for the next title screen
// instead of opening over matchmaking and the board.
TEST(ConsentScene, TheQuestionNeverOpensOverAMatch) {
    ConsentScene game;
    PlayerPrefs::SetInt("KEY_IsTutorial", 1); // the tutorial done, the question not yet answered
    game.web.holdRequests = true;
    game.web.Answer(Endpoint, 200, R"({"status":"success","countryCode":"AT"})");
    game.Launch();
    game.Bot(ConsentDialog::AcceptButtonName);

    bool searched = false, askedOverTheMatch = false;
    ASSERT_TRUE(game.PlayUntil(1, [&] {
        const LookingForGame* search = game.engine.GetScene().FindObjectOfType<LookingForGame>();
        if (!searched && search && search->GameObject().ActiveInHierarchy()) {
            searched = true;
            game.web.ReleasePending(); // the answer arrives during matchmaking
        }
        askedOverTheMatch |= game.DialogShown();
    }));
    EXPECT_TRUE(searched);
    EXPECT_FALSE(askedOverTheMatch);
    EXPECT_EQ(GDPRManager::Instance()->ConsentNeed, GDPRConsentNeed::NEEDED);
    EXPECT_EQ(PlayerPrefs::GetInt("GDPR_hasAsked", 0), 0);

    bool asked = false;
    for (int frame = 0; frame < 60 && !asked; ++frame) {
        game.Step();
        asked = game.DialogShown();
    }
    EXPECT_TRUE(asked) << "the next title screen asks";
}

// A returning player in the Union who said yes before: the ad service hears it at start-up, and
// the settings' switches act at once: personalised ads off for the next ads, usage data off for
// the rest of the run, back on from the moment it is switched on again.
TEST(ConsentScene, AReturningPlayersAnswersHoldFromTheStartAndTheSettingsSwitchesActAtOnce) {
    setenv("PAIRSIEGE_ATTRIBUTION_SECRET", "{101,202,303,404,505}", 1);
    ConsentScene game;
    PlayerPrefs::SetInt("KEY_IsTutorial", 1);
    PlayerPrefs::SetInt("GDPR_hasAsked", 1);
    game.web.Answer(Endpoint, 200, R"({"status":"success","countryCode":"BE"})");
    game.Launch();
    unsetenv("PAIRSIEGE_ATTRIBUTION_SECRET");
    EXPECT_EQ(game.ads.consentFlags, std::vector<bool>{true});
    ASSERT_EQ(game.attribution.starts.size(), 1u);
    EXPECT_EQ(game.attribution.starts[0].appSecret, (std::array<int, 5>{101, 202, 303, 404, 505}));

    game.Seconds(1);
    BotInput fingers(game.engine);
    auto tap = [&](const char* button) {
        const bool tapped = fingers.TapButton(button);
        game.Seconds(0.6f);
        return tapped;
    };
    ASSERT_TRUE(tap(SettingsScreen::OpenButtonName));
    ASSERT_TRUE(tap("CustomAdsSwitch"));
    EXPECT_EQ(game.ads.consentFlags, (std::vector<bool>{true, false}));
    ASSERT_TRUE(tap("DataCollectionSwitch"));
    EXPECT_EQ(PlayerPrefs::GetInt("GDPR_collectData", 1), 0);
    ASSERT_TRUE(tap(SettingsScreen::CloseButtonName));

    game.Bot(ConsentDialog::AcceptButtonName);
    ASSERT_TRUE(game.PlayUntil(1));
    EXPECT_TRUE(game.analytics.events.empty()) << "a game reported after usage data was switched off";

    game.Bot(nullptr);
    game.Seconds(1);
    ASSERT_TRUE(tap(SettingsScreen::OpenButtonName));
    ASSERT_TRUE(tap("DataCollectionSwitch"));
    ASSERT_TRUE(tap(SettingsScreen::CloseButtonName));
    game.Bot(ConsentDialog::AcceptButtonName);
    ASSERT_TRUE(game.PlayUntil(2));
    const std::vector<std::string> ids = game.EventIds();
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), "Start_Game") << "sending resumed from the switch on";
}

} // namespace
} // namespace ps::test
