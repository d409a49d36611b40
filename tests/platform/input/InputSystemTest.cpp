/*
 * Checks how queued input reaches either the UI or the play area, and what the polling calls
 * report in each frame. A bot or the test itself queues events, and stepping the world delivers
 * them. Whoever receives a press keeps that pointer until it is released, wherever it moves.
 * Presses that no UI element blocks go to the single registered play-area handler.
 */
#include "platform/ui/UiTestWorld.h"

#include "platform/core/Component.h"
#include "platform/input/IPlayAreaPointerHandler.h"
#include "platform/input/Input.h"
#include "platform/ui/UiQuery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ps {
namespace {

using test::UiTestWorld;

// Records what reaches the play area.
struct PlayArea : IPlayAreaPointerHandler {
    // Grows in step with positions: entry i of both lists belongs to the same call.
    std::vector<std::string> log;
    std::vector<Vec2> positions;
    void OnPointerDown(Vec2 p) override { Record("down", p); }
    void OnPointerDrag(Vec2 p) override { Record("drag", p); }
    void OnPointerUp(Vec2 p) override { Record("up", p); }
    void Record(const char* what, Vec2 p) {
        log.push_back(what);
        positions.push_back(p);
    }
};

struct InputSystemTest : ::testing::Test {
    // The order of these members matters, because the initialiser of play uses world and clicks.
    UiTestWorld world;
    PlayArea playArea;
    int clicks = 0;
    // A "Play" button at the bottom of the screen: 400 x 150 centred at (540, 1536) px.
    Button& play = world.MakeButton("Play", nullptr, {0.5f, 0.2f}, {400, 150}, {0, 0}, &clicks);

    // Tests begin with the handler registered and one frame already run.
    void SetUp() override {
        world.Input().SetPlayAreaHandler(&playArea);
        world.Step();
    }
};

TEST_F(InputSystemTest, TapOnAButtonClicksOnceAndATapElsewhereReachesThePlayArea) {
    const std::optional<Vec2> centre = UiQuery(world.engine).ButtonCenter("Play");
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 540, 1e-3f);
    // The anchor (0.5, 0.2) fits a screen of 1080 x 1920 with y counted downwards: 0.8 x 1920 =
    // 1536.
    EXPECT_NEAR(centre->y, 1536, 1e-3f);
    EXPECT_TRUE(UiQuery(world.engine).IsTappable("Play"));

    world.Bot().Tap(*centre);
    // The bot spreads a tap over two frames, press and then release, so each step here shows one
    // half of it.
    world.Step();
    EXPECT_TRUE(play.IsPressed()) << "pressed in the first frame";
    EXPECT_EQ(clicks, 0) << "released only in the next one, like a real click";
    world.Step();
    EXPECT_EQ(clicks, 1);
    world.Step(5);
    EXPECT_EQ(clicks, 1) << "exactly once";
    EXPECT_TRUE(playArea.log.empty()) << "the UI took the press";

    // Well above the button, which covers y from 1461 to 1611.
    world.Bot().Tap({540, 500});
    world.RunInput();
    EXPECT_EQ(playArea.log, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(playArea.positions[0], Vec2(540, 500));
    EXPECT_EQ(clicks, 1);
}

// The bots' one-pass lookup finds what FindButton finds for each name: the first active object
// of the name with a button, past a plain element and a switched-off button of the same name.
TEST_F(InputSystemTest, FindButtonsLooksUpEveryNameLikeFindButton) {
    world.Element("Collect", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
    Button& hidden = world.MakeButton("Collect", nullptr, {0.5f, 0.5f}, {100, 100}, {0, 0});
    hidden.GameObject().SetActive(false);
    Button& collect = world.MakeButton("Collect", nullptr, {0.5f, 0.5f}, {100, 100}, {0, 0});
    world.MakeButton("Collect", nullptr, {0.5f, 0.5f}, {100, 100}, {0, 0}); // a later one
    world.Step();

    const UiQuery query(world.engine);
    const std::vector<std::string> names{"Missing", "Collect", "Play"};
    const std::vector<Button*> found = query.FindButtons(names);
    // The results follow the order of the names, with null where nothing was found. For "Collect"
    // the plain element and the inactive button are passed over, and the later duplicate does not
    // replace the first match.
    EXPECT_EQ(found, (std::vector<Button*>{nullptr, &collect, &play}));
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(found[i], query.FindButton(names[i])) << names[i];
}

TEST_F(InputSystemTest, DragOnThePlayAreaFollowsThePressWhereverItGoes) {
    // Starts on the play area and ends over the button: the press stays the play area's.
    world.Bot().Drag({540, 1000}, {540, 1536}, 4);
    world.RunInput();
    // One drag for each of the four steps, and the release after them.
    EXPECT_EQ(playArea.log, (std::vector<std::string>{"down", "drag", "drag", "drag", "drag", "up"}));
    // Each step covers a quarter of the 536 pixels, so the second drag is at 1000 + 2 x 134 =
    // 1268.
    EXPECT_EQ(playArea.positions[2], Vec2(540, 1268));
    EXPECT_EQ(playArea.positions.back(), Vec2(540, 1536));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(play.IsPressed());

    // And the other way round: a press on the button dragged onto the play area stays the UI's.
    world.Bot().Drag({540, 1536}, {540, 1000}, 4);
    world.RunInput();
    // Still the six entries of the first drag. The button gets no click either, since the release
    // came outside it.
    EXPECT_EQ(playArea.log.size(), 6u);
    EXPECT_EQ(clicks, 0);
}

TEST_F(InputSystemTest, ABlockingElementKeepsPressesFromThePlayAreaEvenWhenDisabled) {
    // A disabled button stops reacting but still covers what is behind it.
    play.interactable = false;
    world.Bot().Tap(play.GetTransform().Object().GetComponent<RectTransform>()->ScreenCenter());
    world.RunInput();
    EXPECT_TRUE(playArea.log.empty());
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(UiQuery(world.engine).IsTappable("Play"));
}

// The Down and Up queries are true for one frame only, while GetMouseButton and GetKey tell
// whether something is held. Each step below moves on by one such frame.
TEST_F(InputSystemTest, PollingStateHoldsForTheFrameOfTheEvent) {
    world.Bot().Tap({100, 200});
    world.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::MousePosition(), Vec2(100, 200));
    EXPECT_EQ(Input::TouchCount(), 1);
    world.Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The touch no longer counts in the very frame that reports its release.
    EXPECT_EQ(Input::TouchCount(), 0);
    world.Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));

    std::vector<KeyCode> heard;
    // The token has to be kept, because the handler is unsubscribed when it goes.
    Subscription sub = world.Input().keyPressed.Subscribe([&heard](KeyCode k) { heard.push_back(k); });
    world.Bot().PressKey(KeyCode::F2);
    world.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F2));
    EXPECT_TRUE(Input::GetKey(KeyCode::F2));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    world.Step();
    // The bot releases the key one frame after pressing it, as with a tap.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::F2));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::F2));
    EXPECT_FALSE(Input::GetKey(KeyCode::F2));
    // Heard once: the release raises no second notification.
    EXPECT_EQ(heard, (std::vector<KeyCode>{KeyCode::F2}));

    world.Bot().Type("ok");
    world.Step();
    EXPECT_EQ(Input::InputString(), "o") << "one character a frame, none taken by a field";
}

TEST_F(InputSystemTest, TwoFingersGoTheirOwnWays) {
    // Queued directly, because the two pointers need ids of their own and must arrive in the same
    // frame.
    world.Input().Queue(InputEvent::PointerDown({540, 1536}, 1)); // on the button
    world.Input().Queue(InputEvent::PointerDown({540, 400}, 2));  // on the play area
    world.Step();
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_TRUE(world.Input().IsPointerOverUI(1));
    EXPECT_FALSE(world.Input().IsPointerOverUI(2));
    // Released in the opposite order, so the pointer id and not the sequence has to link each
    // release to its press.
    world.Input().Queue(InputEvent::PointerUp({540, 400}, 2));
    world.Input().Queue(InputEvent::PointerUp({540, 1536}, 1));
    world.Step();
    EXPECT_EQ(playArea.log, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(clicks, 1);
}

// A play-area handler that is a component is forgotten once it is destroyed.
struct PlayAreaComponent : Component, IPlayAreaPointerHandler {
    // Points to a counter outside the component, which can still be read once the component is
    // destroyed.
    int* presses = nullptr;
    void OnPointerDown(Vec2) override { ++*presses; }
};

TEST_F(InputSystemTest, DestroyedOrUnloadedPlayAreaHandlersAreNotCalled) {
    int presses = 0;
    SceneObject* board = world.engine.GetScene().CreateObject("Board");
    auto* handler = board->AddComponent<PlayAreaComponent>();
    handler->presses = &presses;
    world.Input().SetPlayAreaHandler(handler);
    world.Bot().Tap({540, 400});
    world.RunInput();
    EXPECT_EQ(presses, 1);

    world.engine.GetScene().Destroy(board);
    // Gives the destroy a frame to complete before the next tap.
    world.Step();
    world.Bot().Tap({540, 400});
    world.RunInput();
    // The second tap hits the same place but finds no handler, so the count stays at 1.
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(world.Input().PlayAreaHandler(), nullptr);

    // This handler is no component and lives on in the fixture, so only the scene reload can be
    // what clears it.
    world.Input().SetPlayAreaHandler(&playArea);
    world.engine.GetScene().RequestReload();
    // The reload is merely requested above and happens during this step.
    world.Step();
    EXPECT_EQ(world.Input().PlayAreaHandler(), nullptr) << "one per scene";
}

} // namespace
} // namespace ps
