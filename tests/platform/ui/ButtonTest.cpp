/*
 * Presses a button through the UI's pointer calls or through simulated taps, and checks the events
 * it raises and the tint it shows. The fixture records press, release and click as strings, so
 * their order can be compared as well as their number. Tint changes fade over time, which is why
 * tests step the world before they compare colours.
 */
#include "UiTestWorld.h"

#include "platform/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ps {
namespace {

using test::UiTestWorld;

// The order of the members matters: MakeButton needs the world and is given the address of clicks,
// and centre is computed from the finished button.
struct ButtonTest : ::testing::Test {
    UiTestWorld world;
    int clicks = 0;
    std::vector<std::string> events;
    Button& button = world.MakeButton("Ok", nullptr, {0.5f, 0.5f}, {300, 120}, {0, 0}, &clicks);
    Vec2 centre = RectTransform::Of(button.GameObject()).ScreenCenter();

    void SetUp() override {
        button.onPress.AddListener([this] { events.push_back("press"); });
        button.onRelease.AddListener([this] { events.push_back("release"); });
        button.onClick.AddListener([this] { events.push_back("click"); });
        world.Step();
    }
    Color Tint() const { return button.targetGraphic->Tint(); }
};

TEST_F(ButtonTest, PressReleaseClickInOrderAndPressedTint) {
    EXPECT_TRUE(world.Ui().PointerDown(0, centre));
    EXPECT_TRUE(button.IsPressed());
    world.Step(10); // longer than the fade
    EXPECT_EQ(Tint(), button.pressedColor);
    // The offset (4, 3) is 5 units long and stays below the drag threshold, which the 40 units in
    // the next test exceed.
    world.Ui().PointerUp(0, centre + Vec2(4, 3)); // a little wobble is still a click
    EXPECT_EQ(events, (std::vector<std::string>{"press", "release", "click"}));
    world.Step(10);
    EXPECT_EQ(Tint(), button.normalColor);
}

TEST_F(ButtonTest, ReleaseAwayOrAfterDraggingIsNoClick) {
    world.Ui().PointerDown(0, centre);
    world.Ui().PointerUp(0, centre + Vec2(400, 0)); // released beside the button
    world.Ui().PointerDown(0, centre);
    world.Ui().PointerMove(0, centre + Vec2(0, 40)); // beyond the drag threshold...
    world.Ui().PointerMove(0, centre);               // ...and back: the click is gone
    world.Ui().PointerUp(0, centre);
    EXPECT_EQ(clicks, 0);
    // Both gestures still pair their press with a release; only the click is missing.
    EXPECT_EQ(events, (std::vector<std::string>{"press", "release", "press", "release"}));
}

TEST_F(ButtonTest, DisabledButtonIsNotClickedAndLooksDisabled) {
    struct Case {
        const char* how;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*disable)(Button&, CanvasGroup&);
    };
    const Case cases[] = {
        {"its flag", [](Button& b, CanvasGroup&) { b.interactable = false; }},
        {"a display group above", [](Button&, CanvasGroup& g) { g.interactable = false; }},
    };
    for (const Case& c : cases) {
        UiTestWorld w;
        int count = 0;
        RectTransform& panel = w.Element("Panel", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {800, 800});
        CanvasGroup* group = panel.GameObject().AddComponent<CanvasGroup>();
        Button& b = w.MakeButton("Buy", &panel.GetTransform(), {0.5f, 0.5f}, {300, 120}, {0, 0}, &count);
        int presses = 0;
        b.onPress.AddListener([&presses] { ++presses; });
        c.disable(b, *group);
        w.Step(10);
        EXPECT_EQ(b.targetGraphic->Tint(), b.disabledColor) << c.how;
        EXPECT_NEAR(b.targetGraphic->DrawColor().a, b.disabledColor.a, 1e-6f) << c.how;

        // Tap goes through simulated input and takes effect in RunInput, so the counters are read
        // only after that call.
        w.Bot().Tap(RectTransform::Of(b.GameObject()).ScreenCenter());
        w.RunInput();
        EXPECT_EQ(count, 0) << c.how;
        EXPECT_EQ(presses, 0) << c.how;

        // Both flags are set whichever one the case cleared, so one piece of code restores every
        // case.
        b.interactable = true;
        group->interactable = true;
        w.Step(10);
        EXPECT_EQ(b.targetGraphic->Tint(), b.normalColor) << c.how << ": enabled again";
        w.Bot().Tap(RectTransform::Of(b.GameObject()).ScreenCenter());
        w.RunInput();
        EXPECT_EQ(count, 1) << c.how;
    }
}

TEST_F(ButtonTest, TintFadesOverUnscaledTime) {
    button.fadeDuration = 0.1f;
    Time::SetTimeScale(0); // a paused game still animates its menus
    button.interactable = false;
    world.Step(3); // 0.05 s: halfway from white to the disabled grey
    const Color mid = Tint();
    EXPECT_NEAR(mid.r, (1 + button.disabledColor.r) / 2, 0.02f);
    EXPECT_NEAR(mid.a, (1 + button.disabledColor.a) / 2, 0.02f);
    // Seven steps are about 0.117 s, just past the fade of 0.1 s, so the colour must have arrived
    // exactly.
    world.Step(4);
    EXPECT_EQ(Tint(), button.disabledColor);
    // The time scale is set through a static call and not on this world, so it is put back to 1 by
    // hand.
    Time::SetTimeScale(1);
}

TEST_F(ButtonTest, ListenerMayDestroyTheButton) {
    // Destroys the button from within its own click event, while that event is still calling its
    // listeners. The tap must finish normally and later hit tests must no longer find the button.
    button.onClick.AddListener([this] { world.engine.GetScene().Destroy(&button.GameObject()); });
    world.Bot().Tap(centre);
    world.RunInput();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(world.Ui().HitTest(centre), nullptr);
}

} // namespace
} // namespace ps
