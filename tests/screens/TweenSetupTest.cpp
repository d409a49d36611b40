/*
 * Checks that one tween manager outlives scene reloads and restores the default ease that was in
 * force when the run began. A scene builder makes a new TweenSetup on each load, yet the static
 * m_instance must go on pointing at the first. A second test ends one world and starts another,
 * where the new world's manager must take over that static.
 */
#include "screens/TweenSetup.h"

#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace ps {
namespace {

using test::TestWorld;

TEST(TweenSetupTest, OneManagerSurvivesEveryReloadAndPutsTheRunsSettingsBack) {
    TestWorld world;
    Tweens::SetDefaultEase(Ease::InOutSine); // what the run starts with
    Scene& scene = world.engine.GetScene();
    scene.SetBuilder([](Scene& s) { s.CreateObject("Tweening")->AddComponent<TweenSetup>(); });
    scene.Load();
    world.Step();
    TweenSetup* first = TweenSetup::m_instance.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->DefaultEase(), Ease::InOutSine);

    for (int reload = 0; reload < 3; ++reload) {
        // Set to something else before each reload, so the last check passes only if the reload
        // brought InOutSine back.
        Tweens::SetDefaultEase(Ease::InBack); // changed during the game
        scene.RequestReload();
        world.Step(2);
        const auto managers = scene.FindObjectsOfType<TweenSetup>(true);
        ASSERT_EQ(managers.size(), 1u) << reload;
        EXPECT_EQ(managers[0], first) << reload;
        EXPECT_EQ(TweenSetup::m_instance.Get(), first);
        EXPECT_EQ(Tweens::DefaultEase(), Ease::InOutSine) << reload;
    }
}

TEST(TweenSetupTest, AManagerOfAnEarlierRunIsNotKept) {
    {
        TestWorld earlier;
        earlier.Object("Tweening")->AddComponent<TweenSetup>();
        earlier.Step();
    }
    TestWorld world;
    auto* fresh = world.Object("Tweening")->AddComponent<TweenSetup>();
    world.Step();
    EXPECT_EQ(TweenSetup::m_instance.Get(), fresh);
    EXPECT_EQ(world.engine.GetScene().FindObjectsOfType<TweenSetup>().size(), 1u);
}

} // namespace
} // namespace ps
