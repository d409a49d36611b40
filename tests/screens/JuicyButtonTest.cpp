/*
 * Presses and releases a button through real pointer events and checks its bounce and haptics as
 * frames go by. The fixture puts one button with a JuicyButton into a UiTestWorld; tests press at
 * its centre, let simulated time run the tween, then read the local scale, which settles at 0.9
 * while held and at 1 after release. CanScale() follows the same cycle: false once a press has
 * shrunk the button, true again on release. Recorded haptics add up over a test, so the counts are
 * totals.
 */
#include "screens/JuicyButton.h"

#include "app/ui/ScreenParts.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace ps {
namespace {

using test::UiTestWorld;

// Members are initialised in declaration order and each needs an earlier one: the world makes the
// button, whose object then carries the component and gives the centre.
struct JuicyButtonTest : ::testing::Test {
    UiTestWorld world;
    Button& button = world.MakeButton("Play", nullptr, {0.5f, 0.5f}, {300, 120}, {0, 0});
    JuicyButton* juicy = button.GameObject().AddComponent<JuicyButton>();
    Vec2 centre = RectTransform::Of(button.GameObject()).ScreenCenter();

    // One frame passes before each test body, so a press never lands on a world that has not
    // stepped yet.
    void SetUp() override { world.Step(); }
    float Scale() const { return button.GetTransform().LocalScale().x; }
    int MediumHaptics() const {
        const std::vector<HapticKind> kinds = world.haptics.Kinds();
        return static_cast<int>(std::count(kinds.begin(), kinds.end(), HapticKind::MediumImpact));
    }
};

TEST_F(JuicyButtonTest, HeldItShrinksWithABounceAndAMediumHapticThenSpringsBack) {
    ASSERT_EQ(juicy->GetButton(), &button);
    world.Ui().PointerDown(0, centre);
    EXPECT_EQ(MediumHaptics(), 1);
    // The lowest scale is kept frame by frame because the final value alone would not show the
    // overshoot.
    float lowest = 1;
    for (int i = 0; i < 18; ++i) { // 0.3 s
        world.Step();
        lowest = std::min(lowest, Scale());
    }
    EXPECT_LT(lowest, 0.9f - 0.002f); // OutBack goes past the end before settling on it
    EXPECT_FLOAT_EQ(Scale(), 0.9f);
    // Scale() reads x only; this shows that y and z shrink with it.
    EXPECT_EQ(button.GetTransform().LocalScale(), Vec3(0.9f));

    world.Ui().PointerUp(0, centre);
    // The return is sampled for its peak in the same way: a plain ease that stops at 1 would fail
    // the 1.002 check.
    float highest = 0;
    for (int i = 0; i < 18; ++i) {
        world.Step();
        highest = std::max(highest, Scale());
    }
    EXPECT_GT(highest, 1.002f);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_EQ(MediumHaptics(), 1); // the release is silent
}

TEST_F(JuicyButtonTest, EachPressShrinksEachReleaseRestoresAndASecondPressOnlyVibrates) {
    for (int round = 0; round < 2; ++round) {
        world.Ui().PointerDown(0, centre);
        // The second press comes in mid-shrink. The 0.2 s after it bring the total to 0.35 s,
        // beyond the 0.3 s in which the test above sees a shrink settle.
        world.Seconds(0.15f);
        const float midway = Scale();
        juicy->OnPointerDown(); // another finger while held
        world.Seconds(0.2f);
        EXPECT_FLOAT_EQ(Scale(), 0.9f) << round << ": the shrink went on from " << midway;
        EXPECT_FALSE(juicy->CanScale());
        world.Ui().PointerUp(0, centre);
        // No frame runs between the release and this check, so the state must flip at once and not
        // when the return tween ends.
        EXPECT_TRUE(juicy->CanScale());
        world.Seconds(0.35f);
        EXPECT_FLOAT_EQ(Scale(), 1) << round;
    }
    // Two rounds of two presses each, and none for the releases.
    EXPECT_EQ(MediumHaptics(), 4);
}

TEST_F(JuicyButtonTest, ADisabledButtonNeitherVibratesNorShrinks) {
    CanvasGroup* group = world.canvas->GameObject().AddComponent<CanvasGroup>();
    const std::pair<const char*, void (*)(Button&, CanvasGroup&)> cases[] = {
        {"its flag", [](Button& b, CanvasGroup&) { b.interactable = false; }},
        {"a display group above", [](Button&, CanvasGroup& g) { g.interactable = false; }},
    };
    for (const auto& [how, disable] : cases) {
        // Both switches are turned back on first, so each case has a single cause for the button
        // being disabled.
        button.interactable = true;
        group->interactable = true;
        disable(button, *group);
        world.Ui().PointerDown(0, centre);
        juicy->OnPointerDown(); // even when asked directly
        world.Seconds(0.4f);
        world.Ui().PointerUp(0, centre);
        EXPECT_TRUE(world.haptics.played.empty()) << how;
        EXPECT_FLOAT_EQ(Scale(), 1) << how;
        EXPECT_TRUE(juicy->CanScale()) << how;
    }
}

TEST_F(JuicyButtonTest, AShrunkButtonAlwaysComesBack) {
    // Made non-pressable while held: the release still restores it.
    world.Ui().PointerDown(0, centre);
    // Long enough to settle at 0.9, so the release has a full shrink to undo.
    world.Seconds(0.4f);
    button.interactable = false;
    world.Ui().PointerUp(0, centre);
    world.Seconds(0.4f);
    EXPECT_FLOAT_EQ(Scale(), 1);

    // Switched off while held (its screen closed under the finger): it shows again at rest.
    button.interactable = true;
    world.Ui().PointerDown(0, centre);
    // Only 0.1 s in, the shrink is still running when the object is switched off.
    world.Seconds(0.1f);
    button.GameObject().SetActive(false);
    world.Step();
    button.GameObject().SetActive(true);
    world.Step();
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_TRUE(juicy->CanScale());
    // Ends the press left over from before the switch-off, so that the next PointerDown counts as
    // a new one.
    world.Ui().PointerUp(0, centre);
    world.Ui().PointerDown(0, centre); // and presses as before
    world.Seconds(0.4f);
    EXPECT_FLOAT_EQ(Scale(), 0.9f);
}

TEST_F(JuicyButtonTest, GivesWayToTheScreenThatScalesItsButton) {
    // A result screen shrinks its collect button away once it is clicked.
    button.onClick.AddListener([this] { Tweens::Scale(button.GetTransform(), 0.0f, 0.25f); });
    // A whole tap releases and clicks, so the bounce back to 1 and the listener's shrink to 0
    // compete for one transform; ending at 0 means the listener's tween wins.
    world.Bot().Tap(centre);
    world.RunInput();
    world.Seconds(0.5f);
    EXPECT_EQ(button.GetTransform().LocalScale(), Vec3(0));

    // Shown again later, it bounces as before.
    Tweens::Scale(button.GetTransform(), 1.0f, 0.25f);
    world.Seconds(0.5f);
    world.Ui().PointerDown(0, centre);
    world.Seconds(0.4f);
    EXPECT_FLOAT_EQ(Scale(), 0.9f);
}

TEST_F(JuicyButtonTest, ShrinksItsScaledObjectAndKeepsItsFeelOverAPausedGame) {
    SceneObject* art = world.Object("Art", &button.GameObject());
    juicy->scaledObject = art;
    // With game time stopped, the shrink can only reach 0.9 if it runs on unscaled time.
    Time::SetTimeScale(0);
    world.Ui().PointerDown(0, centre);
    world.Seconds(0.4f);
    // The time scale is global, so it is restored here or later tests would run with it at 0.
    Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(art->GetTransform().LocalScale().x, 0.9f);
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST(JuicyButtonScreensTest, EveryScreenButtonBouncesAndVibrates) {
    UiTestWorld world;
    Button& made = ScreenParts::MakeButton(world.engine.GetScene(), "PlayButton", *world.Root(), {0.5f, 0.5f},
                                           {400, 150}, {0, 0}, "PLAY", Color::Hex(0x3FA34D), Color::White());
    // Nothing here adds the component, so it must come from ScreenParts::MakeButton.
    ASSERT_NE(made.GameObject().GetComponent<JuicyButton>(), nullptr);
    world.Step();
    world.Ui().PointerDown(0, RectTransform::Of(made.GameObject()).ScreenCenter());
    world.Seconds(0.4f);
    EXPECT_FLOAT_EQ(made.GetTransform().LocalScale().x, 0.9f);
    // Comparing the whole list also rules out a second haptic or one of another kind.
    EXPECT_EQ(world.haptics.Kinds(), std::vector{HapticKind::MediumImpact});
}

} // namespace
} // namespace ps
