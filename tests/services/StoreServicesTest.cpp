/*
 * Steers the store review request and the social client through the fakes that ServicesWorld
 * holds, and looks at the log, the call counts and the game's time scale. Each fake answers when
 * the test tells it to: the review store is held until Release, and the social client starts up
 * when FinishInitialization is called, so the state before and after the answer can both be
 * checked. Both managers are reached through static accessors and survive a scene reload, which
 * one test uses to show that later copies give way.
 */
#include "ServicesWorld.h"
#include "platform/core/Scene.h"
#include "services/AndroidReviewManager.h"
#include "services/SocialManager.h"

#include <gtest/gtest.h>

namespace ps::test {
namespace {

// Runs the review request as the match controller does: as a routine of a component of its own.
struct ReviewCaller : Component {
    void Ask() { StartRoutine(AndroidReviewManager::instance()->RequestStoreReview()); }
};

TEST(StoreReviewTest, ARequestLaunchesTheFlowOrLogsWhatFailed) {
    struct Case {
        ReviewErrorCode request;
        ReviewErrorCode launch;
        int launches;
        const char* logged; // nullptr: nothing after the request line
    } cases[] = {
        {ReviewErrorCode::NoError, ReviewErrorCode::NoError, 1, nullptr},
        {ReviewErrorCode::PlayStoreNotFound, ReviewErrorCode::NoError, 0,
         "AndroidReviewManager : PlayStoreNotFound"},
        {ReviewErrorCode::NoError, ReviewErrorCode::NetworkError, 1, "AndroidReviewManager : NetworkError"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.launches);
        ServicesWorld world;
        world.review.requestError = c.request;
        world.review.launchError = c.launch;
        world.review.hold = true;
        world.Object("Review")->AddComponent<AndroidReviewManager>();
        auto* caller = world.Object("GameManager")->AddComponent<ReviewCaller>();
        caller->Ask();
        // Checked before any Step: the routine has to run up to its first wait inside Ask, or the
        // line would not be there yet.
        EXPECT_TRUE(world.log.Has(LogLevel::Info, {"AndroidReviewManager : Requesting App Review Android"}));
        world.Step(3);
        EXPECT_EQ(world.review.launches, 0) << "waits for the store's answer";
        world.review.Release();
        world.Step(3);
        // A failed request ends before the launch, so it counts 0; a failed launch was still
        // attempted and counts 1.
        EXPECT_EQ(world.review.launches, c.launches);
        if (c.launches) {
            EXPECT_EQ(world.review.launchedHandle, 7);
        }
        EXPECT_EQ(world.log.lines.size(), c.logged ? 2u : 1u);
        if (c.logged) {
            EXPECT_TRUE(world.log.Has(LogLevel::Info, {c.logged}));
        }
    }
}

TEST(StoreServicesTest, LaterCopiesOfTheKeptManagersDestroyThemselves) {
    ServicesWorld world;
    world.social.initialized = true;
    Scene& scene = world.engine.GetScene();
    // The builder runs at the load and again at the reload, so the reload makes a second copy of
    // each manager beside the kept one.
    scene.SetBuilder([](Scene& s) {
        s.CreateObject("Review")->AddComponent<AndroidReviewManager>();
        s.CreateObject("Social")->AddComponent<SocialManager>();
    });
    scene.Load();
    world.Step();
    AndroidReviewManager* review = AndroidReviewManager::instance();
    SocialManager* social = SocialManager::Instance();
    scene.RequestReload();
    world.Step(2);
    EXPECT_EQ(AndroidReviewManager::instance(), review);
    EXPECT_EQ(SocialManager::Instance(), social);
    EXPECT_EQ(scene.FindObjectsOfType<AndroidReviewManager>().size(), 1u);
    EXPECT_EQ(scene.FindObjectsOfType<SocialManager>().size(), 1u);
    EXPECT_EQ(world.social.activations, 1) << "the app is activated once per run";
}

TEST(SocialManagerTest, TheClientStartsWithTheAppAndPausesTheGameWhileItCoversIt) {
    ServicesWorld world;
    world.Object("Social")->AddComponent<SocialManager>();
    EXPECT_EQ(world.social.initializeCalls, 1);
    EXPECT_EQ(world.social.activations, 0);
    world.social.FinishInitialization(true);
    EXPECT_EQ(world.social.activations, 1);

    // False stops the time and true sets it running again, so the two calls must come in this
    // order to leave the game at normal speed.
    world.social.Cover(false);
    EXPECT_EQ(world.engine.GetTime().timeScale, 0.0f);
    world.social.Cover(true);
    EXPECT_EQ(world.engine.GetTime().timeScale, 1.0f);
}

TEST(SocialManagerTest, AClientThatFailsToStartIsLoggedAndTheGameGoesOn) {
    ServicesWorld world;
    world.Object("Social")->AddComponent<SocialManager>();
    world.social.FinishInitialization(false);
    EXPECT_EQ(world.social.activations, 0);
    EXPECT_TRUE(world.log.Has(LogLevel::Error, {"SocialManager", "Failed to Initialize"}));
    world.Step();
}

} // namespace
} // namespace ps::test
