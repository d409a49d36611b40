/*
 * Exercises how Instance() looks up, reports or makes a component in the current scene, with a
 * small Treasury component as the subject. Every test builds its own Engine, so a Treasury found
 * in one test must not be handed out in the next. The tests place components by hand or let the
 * first Instance() call make one, then compare pointers and captured log lines.
 */
#include "common/SceneSingleton.h"

#include "platform/core/Prefab.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

namespace ps {

class Treasury : public SceneSingleton<Treasury> {
  public:
    int gold = 0;
};

namespace {

class SceneSingletonTest : public ::testing::Test {
  protected:
    Engine engine{3};
    test::CapturedLog log;
    Scene& scene = engine.GetScene();
};

TEST_F(SceneSingletonTest, TheSceneOneIsFoundEvenOnAHiddenObject) {
    SceneObject* holder = scene.CreateObject("Shop");
    Treasury* placed = holder->AddComponent<Treasury>();
    holder->SetActive(false);
    EXPECT_EQ(Treasury::Instance(), placed);
    EXPECT_EQ(Treasury::Instance(), placed);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SceneSingletonTest, SeveralAreReportedByTypeNameAndTheFirstStays) {
    Treasury* first = scene.CreateObject("A")->AddComponent<Treasury>();
    scene.CreateObject("B")->AddComponent<Treasury>();
    EXPECT_EQ(Treasury::Instance(), first);
    EXPECT_TRUE(log.Has(LogLevel::Error, {"There is more than one Treasury in the scene."}));
}

TEST_F(SceneSingletonTest, NoneMakesOneAndADestroyedOneIsLookedUpAgain) {
    Treasury* made = Treasury::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GameObject().name, "Treasury");
    made->gold = 5;
    EXPECT_EQ(Treasury::Instance(), made);

    // A scene reload destroys it; the next scene's own is found.
    Destroy(&made->GameObject());
    // A frame runs between Destroy and the next lookup, so the old holder is gone by then.
    engine.Step(1.0f / 60);
    Treasury* next = scene.CreateObject("Next")->AddComponent<Treasury>();
    EXPECT_EQ(Treasury::Instance(), next);
    // A zero here, after the 5 stored above, shows a new component.
    EXPECT_EQ(next->gold, 0);
}

} // namespace
} // namespace ps
