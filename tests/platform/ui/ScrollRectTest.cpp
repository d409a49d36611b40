#include "UiTestWorld.h"

#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

namespace ps {
namespace {

using test::UiTestWorld;

// A vertical list: a 600 x 800 viewport in the middle of a 1080 x 1920 screen (screen y 560..1360)
// holding a 2000-unit-high content anchored at its top, with a button near the top.
struct ScrollRectTest : ::testing::Test {
    UiTestWorld world;
    Image& viewport = world.Panel("List", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 800});
    ScrollRect& scroll = *viewport.GameObject().AddComponent<ScrollRect>();
    RectTransform& content =
        world.Element("Content", &viewport.GetTransform(), {0.5f, 1}, {0.5f, 1}, {0, 2000});
    int clicks = 0;
    int releases = 0;
    Button& item =
        world.MakeButton("Item", &content.GetTransform(), {0.5f, 1}, {400, 150}, {0, -200}, &clicks);

    void SetUp() override {
        viewport.GameObject().AddComponent<RectMask>();
        content.SetAnchors({0, 1}, {1, 1});
        scroll.content = &content;
        scroll.inertia = false;
        item.onRelease.AddListener([this] { ++releases; });
        world.Step();
    }
    float ContentY() const { return content.AnchoredPosition().y; }
    Vec2 ItemCentre() const { return RectTransform::Of(item.GameObject()).ScreenCenter(); }
};

TEST_F(ScrollRectTest, DragMovesTheContentWithThePointerAndCancelsTheClick) {
    const Vec2 start = ItemCentre();
    // Up by 150 px in 5 moves of 30 px: the drag is recognised at the first move (beyond the
    // 10 px threshold) and the content follows the pointer from there, 120 units.
    world.Bot().Drag(start, start - Vec2(0, 150), 5);
    world.Step(2);
    EXPECT_FALSE(item.IsPressed()) << "the list took the press from the button";
    world.RunInput();
    EXPECT_NEAR(ContentY(), 120, 1e-3f);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(releases, 1);
    EXPECT_NEAR(ItemCentre().y, start.y - 120, 1e-3f) << "the button moved with the content";

    // A plain tap on the moved button still clicks it.
    world.Bot().Tap(ItemCentre());
    world.RunInput();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, SwitchedOffDragsDoNothing) {
    scroll.scrollingEnabled = false;
    const Vec2 start = ItemCentre();
    world.Bot().Drag(start, start - Vec2(0, 300), 10);
    world.RunInput();
    EXPECT_EQ(ContentY(), 0);
    EXPECT_EQ(clicks, 0) << "dragging beyond the threshold is still no click";

    scroll.scrollingEnabled = true;
    world.Bot().Drag(start, start - Vec2(0, 300), 10);
    world.RunInput();
    EXPECT_GT(ContentY(), 0);
}

TEST_F(ScrollRectTest, ElasticOverscrollResistsAndSpringsBack) {
    // Pulling down at the top: the content follows with resistance, then returns.
    const Vec2 start{540, 700};
    world.Bot().Drag(start, start + Vec2(0, 400), 10);
    while (world.Bot().PendingFrames() > 1)
        world.Step();
    const float stretched = ContentY();
    EXPECT_LT(stretched, 0);
    EXPECT_GT(stretched, -360) << "less than the pointer moved";
    world.Step(60);
    EXPECT_NEAR(ContentY(), 0, 0.5f);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1, 1e-3f);

    // Clamped: never past the bounds.
    scroll.movementType = ScrollRect::MovementType::Clamped;
    world.Bot().Drag(start, start + Vec2(0, 400), 10);
    world.RunInput();
    EXPECT_NEAR(ContentY(), 0, 1e-3f);
}

TEST_F(ScrollRectTest, NormalizedPositionRunsFromBottomToTop) {
    // 1200 units are hidden: position 1 shows the top (y 0), 0 the bottom (y 1200).
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1, 1e-4f);
    struct Case {
        float normalized, contentY;
    };
    for (const Case c : {Case{0, 1200}, Case{0.25f, 900}, Case{1, 0}, Case{1.5f, 0}}) {
        scroll.SetVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(ContentY(), c.contentY, 1e-2f) << c.normalized;
        EXPECT_NEAR(scroll.VerticalNormalizedPosition(), std::min(c.normalized, 1.0f), 1e-4f);
    }
    float reported = -1;
    scroll.onValueChanged.AddListener([&reported](Vec2 v) { reported = v.y; });
    scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(reported, 0.5f, 1e-4f);
}

TEST_F(ScrollRectTest, InertiaCarriesOnAfterReleaseAndStopsInBounds) {
    scroll.inertia = true;
    scroll.movementType = ScrollRect::MovementType::Clamped;
    const Vec2 start{540, 1300};
    world.Bot().Drag(start, start - Vec2(0, 400), 8);
    world.RunInput();
    const float released = ContentY();
    world.Step(5);
    EXPECT_GT(ContentY(), released) << "still gliding";
    world.Step(600);
    EXPECT_EQ(scroll.Velocity(), Vec2(0, 0));
    EXPECT_LE(ContentY(), 1200 + 1e-3f);
}

TEST_F(ScrollRectTest, ItemsScrolledOutOfTheViewportCannotBePressed) {
    const Vec2 before = ItemCentre();
    scroll.SetVerticalNormalizedPosition(0); // the item is now far above the viewport
    EXPECT_LT(ItemCentre().y, 560);
    EXPECT_EQ(world.Ui().HitTest(ItemCentre()), nullptr);
    EXPECT_EQ(world.Ui().HitTest(before), &viewport.GameObject()) << "the list's own background";
}

} // namespace
} // namespace ps
