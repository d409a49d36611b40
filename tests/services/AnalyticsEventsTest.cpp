/*
 * Checks what the game tells its analytics and attribution services: which events leave, with
 * which ids and in which order, and what configuration attribution is started with. Tests call the
 * static SDKEventManager or an AttributionManager and compare the lists recorded by the world's
 * fake services. Thresholds and consent live in PlayerPrefs, so table cases that depend on them
 * get a new world each and write their values before the code under test runs.
 */
#include "ServicesWorld.h"
#include "platform/store/PlayerPrefs.h"
#include "services/AnalyticsManager.h"
#include "services/AttributionManager.h"
#include "services/SDKEventManager.h"

#include <gtest/gtest.h>

namespace ps::test {
namespace {

// Points must exceed a threshold to pass it: 500 sends nothing, 501 sends Reach500 and moves the
// next one to 1000. When several are passed at once, just the highest is sent, so 1700 gives
// Reach1500 and next 2000. After 10000 the next threshold becomes 9999999, which 12000 does not
// reach, so the last case stays silent.
TEST(AnalyticsEventsTest, RankThresholdsAreReportedOnceEachAsThePointsPassThem) {
    struct Case {
        int storedNext; // -1: nothing stored
        int rank;
        std::vector<std::string> sent;
        int next;
    } cases[] = {
        {-1, 1700, {"Rank:Reach1500"}, 2000}, // 500 and 1000 are jumped over
        {1000, 1000, {}, 1000},
        {-1, 500, {}, 500},
        {-1, 501, {"Rank:Reach500"}, 1000},
        {3000, 12000, {"Rank:Reach10000"}, 9999999},
        {9999999, 12000, {}, 9999999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        ServicesWorld world;
        // For -1 the key stays absent, so the case also covers the starting threshold of 500 that
        // EventRank assumes by itself.
        if (c.storedNext >= 0) PlayerPrefs::SetInt("Key_NextRank", c.storedNext);
        SDKEventManager::EventRank(c.rank);
        EXPECT_EQ(world.analytics.DesignIds(), c.sent);
        EXPECT_EQ(PlayerPrefs::GetInt("Key_NextRank", 500), c.next);
    }
}

TEST(AnalyticsEventsTest, MatchOutcomesAndAdsBecomeTheirEvents) {
    ServicesWorld world;
    // Static state that has to be set before the reward is reported: it becomes the network of the
    // ad event, e[6].
    SDKEventManager::adNetworkName = "house";
    SDKEventManager::LevelStarted();
    SDKEventManager::LevelFailed("Meduim");
    SDKEventManager::LevelSucceed("Ostrel");
    SDKEventManager::RewardedWatched("DoubleGold", "rewarded-unit", 4);
    SDKEventManager::LotteryReward("Chest", "Gold");

    const auto& e = world.analytics.events;
    // One event for the start, two each for the failure, the success and the rewarded ad, one for
    // the lottery: 1+2+2+2+1 = 8. ASSERT stops the test here on a shorter list, before the
    // indexing below runs past its end.
    ASSERT_EQ(e.size(), 8u);
    EXPECT_EQ(e[0].kind, AnalyticsEvent::Kind::Progression);
    EXPECT_EQ(e[0].status, ProgressionStatus::Start);
    EXPECT_EQ(e[0].id, "Start_Game");
    EXPECT_EQ(e[1].status, ProgressionStatus::Fail);
    EXPECT_EQ(e[1].id, "Loose_Game");
    // The argument goes into the id letter for letter, after a general event without it.
    EXPECT_EQ(e[2].id, "Loose_Game:Meduim");
    EXPECT_EQ(e[3].status, ProgressionStatus::Complete);
    EXPECT_EQ(e[4].id, "Win_Game:Ostrel");
    EXPECT_EQ(e[5].id, "Rewarded:Watched:DoubleGold");
    EXPECT_EQ(e[6].kind, AnalyticsEvent::Kind::Ad);
    EXPECT_EQ(e[6].action, AdAction::RewardReceived);
    EXPECT_EQ(e[6].adType, AdType::RewardedVideo);
    EXPECT_EQ(e[6].network, "house");
    EXPECT_EQ(e[6].unit, "rewarded-unit");
    EXPECT_EQ(e[7].id, "Lottery:Chest:Gold");
    EXPECT_TRUE(world.log.Has(LogLevel::Info, {"SDKEventManager : Lottery:Chest:Gold"}));
}

TEST(AnalyticsEventsTest, AStoredRefusalOfDataCollectionSilencesTheServiceFromStartUp) {
    for (int collect : {0, 1}) {
        SCOPED_TRACE(collect);
        ServicesWorld world;
        // Stored before the component exists, since the manager reads the answer while starting
        // up.
        PlayerPrefs::SetInt("GDPR_collectData", collect);
        world.Object("Analytics")->AddComponent<AnalyticsManager>();
        world.Step();
        // A refusal does not skip initialisation: the service is set up once in both cases, and
        // what differs is whether the event below gets through.
        EXPECT_EQ(world.analytics.initializeCount, 1);
        EXPECT_TRUE(world.analytics.collectsRevenue);
        SDKEventManager::LevelStarted();
        EXPECT_EQ(world.analytics.events.size(), collect == 1 ? 1u : 0u);
    }
}

TEST(AttributionTest, TheAppSecretIsFiveWholeNumbersBetweenTwoMarks) {
    // `parsed` and `valid` differ for {1,2,3,4,-1}: five whole numbers are read, but a negative
    // one makes the secret invalid. `numbers` is what the fields hold afterwards, with -1 meaning
    // not set.
    struct Case {
        const char* secret;
        bool parsed;
        bool valid;
        std::array<int, 5> numbers;
    } cases[] = {
        {"{1,22,333,4444,55555}", true, true, {1, 22, 333, 4444, 55555}},
        {"( 7 , 8,9 ,10, 11 )", true, true, {7, 8, 9, 10, 11}},
        {"{1,2,3,4}", false, false, {-1, -1, -1, -1, -1}},
        {"{1,2,3,4,5,6}", false, false, {-1, -1, -1, -1, -1}},
        {"{1,2,x,4,5}", false, false, {1, 2, -1, -1, -1}}, // the numbers before the fault stay
        {"{1,2,3,4,-1}", true, false, {1, 2, 3, 4, -1}},
        {"", false, false, {-1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secret);
        AttributionManager m;
        m.m_appSecret = c.secret;
        EXPECT_EQ(m.TryParsingAppSecret(), c.parsed);
        // A wrong count is refused before any field is written, so four or six numbers leave all
        // five at -1. A bad number is met while filling the fields, so {1,2,x,4,5} leaves 1 and 2
        // behind.
        EXPECT_EQ((std::array<int, 5>{m.m_secretVariable1, m.m_secretVariable2, m.m_secretVariable3,
                                      m.m_secretVariable4, m.m_secretVariable5}),
                  c.numbers);
        // A second manager, so that IsValidAppSecret has to read the text itself and cannot lean
        // on the parse above.
        AttributionManager again;
        again.m_appSecret = c.secret;
        EXPECT_EQ(again.IsValidAppSecret(), c.valid);
    }
}

TEST(AttributionTest, StartingPassesTheTokenTheEnvironmentAndTheSecretButNeverLogsTheSecret) {
    ServicesWorld world;
    auto* m = world.Object("Attribution")->AddComponent<AttributionManager>();
    m->m_appToken = "token-abc";
    m->m_appSecret = "{11111,22222,33333,44444,55555}";
    ASSERT_TRUE(m->IsValidAppSecret());
    // With debugging off the configuration asks for the production environment and the Info log
    // level.
    m->m_isDebug = false;
    m->StartAttribution();
    ASSERT_EQ(world.attribution.starts.size(), 1u);
    const AttributionConfig& config = world.attribution.starts[0];
    EXPECT_EQ(config.appToken, "token-abc");
    EXPECT_EQ(config.environment, AttributionConfig::Environment::Production);
    EXPECT_EQ(config.logLevel, AttributionConfig::LogLevel::Info);
    EXPECT_EQ(config.appSecret, (std::array<int, 5>{11111, 22222, 33333, 44444, 55555}));

    // The fake service merely records the configuration. The desktop service is run on the same
    // one by hand, so that its log lines can be searched for the secret.
    DesktopAttribution desktop;
    desktop.Start(config);
    for (const auto& line : world.log.lines)
        EXPECT_EQ(line.message.find("11111"), std::string::npos) << line.message;
    EXPECT_TRUE(world.log.Has(LogLevel::Info, {"attribution: started (production", "app secret set"}));
}

// The secret as the run was given it: read into its five numbers when the kept manager wakes, or,
// malformed, told by its length only and not passed on at all (never half a secret).
TEST(AttributionTest, TheGivenSecretReachesTheServiceOrOnlyItsLengthIsTold) {
    constexpr std::array<int, 5> None{-1, -1, -1, -1, -1};
    // The third secret would leave 11 and 22 in the fields when parsed, yet the service must
    // receive five times -1.
    struct Case {
        const char* secret;
        std::array<int, 5> passed;
        const char* described;
    } cases[] = {
        {"{11,22,33,44,55}", {11, 22, 33, 44, 55}, "app secret set"},
        {"[11;22;33;44;55]", None, "no app secret"},
        {"{11,22,x3,44,55}", None, "no app secret"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secret);
        ServicesWorld world;
        SceneObject* holder = world.Object("AttributionManager");
        // The secret has to be in place before the manager wakes, so the object is activated after
        // the assignment.
        holder->SetActive(false);
        auto* m = holder->AddComponent<AttributionManager>();
        m->m_appSecret = c.secret;
        holder->SetActive(true);
        m->StartAttribution();
        ASSERT_EQ(world.attribution.starts.size(), 1u);
        EXPECT_EQ(world.attribution.starts[0].appSecret, c.passed);
        DesktopAttribution().Start(world.attribution.starts[0]);
        EXPECT_TRUE(world.log.Has(LogLevel::Info, {"attribution: started", c.described}));
        const bool malformed = c.passed == None;
        // Each secret here has 16 characters: five two-character parts, four separators and two
        // marks. The warning must appear for the malformed ones and be absent for the good one.
        EXPECT_EQ(world.log.Has(LogLevel::Warning, {"app secret", "(16 characters)"}), malformed);
        // Skips the opening mark and takes the next six characters, such as "11,22,", so even the
        // beginning of a secret in a log line fails the test.
        for (const auto& line : world.log.lines)
            EXPECT_EQ(line.message.find(std::string(c.secret).substr(1, 6)), std::string::npos)
                << line.message;
    }
}

} // namespace
} // namespace ps::test
