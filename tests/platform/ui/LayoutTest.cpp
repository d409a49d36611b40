/*
 * Checks where UI rectangles land on screens of different shapes. A canvas turns the screen size
 * into a scale factor, and anchors, pivots, sizes and offsets in canvas units, with y up, become
 * pixel rectangles with y down. The tests build small layouts in a world of the chosen screen size
 * and compare the result with rectangles worked out by hand. They also change parents, transforms,
 * screen and safe area, and read again without stepping a frame.
 */
#include "UiTestWorld.h"

#include "platform/ui/SafeArea.h"

#include <gtest/gtest.h>

namespace ps {
namespace {

using test::UiTestWorld;

void ExpectRect(const UIRect& r, float x, float y, float w, float h, const std::string& what) {
    // Wide enough for expected values rounded to three decimals, such as 13.333 for 20 * 2 / 3,
    // and far below one pixel.
    constexpr float tol = 0.01f;
    EXPECT_NEAR(r.X(), x, tol) << what;
    EXPECT_NEAR(r.Y(), y, tol) << what;
    EXPECT_NEAR(r.Width(), w, tol) << what;
    EXPECT_NEAR(r.Height(), h, tol) << what;
}

TEST(CanvasScalerTest, ScaleFactorBlendsWidthAndHeightInLogSpace) {
    struct Case {
        int w, h;
        float match, scale;
    };
    // The width and height ratios to 1080 x 1920 are blended as width^(1 - match) * height^match.
    // For 1080 x 2400 at 0.5 they are 1 and 1.25, and sqrt(1.25) = 1.118; for 1920 x 1080 they are
    // 1.778 and 0.5625, whose product is 1.
    const Case cases[] = {
        {1080, 1920, 0.0f, 1.0f},
        {1080, 1920, 0.5f, 1.0f},
        {1080, 1920, 1.0f, 1.0f},
        {720, 1280, 0.0f, 2.0f / 3},
        {720, 1280, 0.5f, 2.0f / 3},
        {720, 1280, 1.0f, 2.0f / 3},
        // Landscape: twice as far off in width as in height, the halfway blend keeps scale 1.
        {1920, 1080, 0.0f, 1920.0f / 1080},
        {1920, 1080, 0.5f, 1.0f},
        {1920, 1080, 1.0f, 1080.0f / 1920},
        // A taller phone: the blend is the geometric mean, not the arithmetic one (1.125).
        {1080, 2400, 0.5f, 1.1180340f},
    };
    for (const Case& c : cases) {
        UiTestWorld world(c.w, c.h);
        world.canvas->SetMatchWidthOrHeight(c.match);
        const std::string what =
            std::to_string(c.w) + "x" + std::to_string(c.h) + " match " + std::to_string(c.match);
        EXPECT_NEAR(world.canvas->ScaleFactor(), c.scale, 1e-4f) << what;
        // Canvas units times scale give back the screen's pixels: 720 pixels at 2/3 are 1080
        // units.
        EXPECT_NEAR(world.canvas->Size().x * c.scale, c.w, 0.01f) << what;
        EXPECT_NEAR(world.canvas->Size().y * c.scale, c.h, 0.01f) << what;
    }
}

// Screen rectangles (pixels, top-left origin) of the same layout on three screens.
TEST(RectTransformTest, AnchorsAndPivotsOnThreeScreens) {
    struct Expected {
        float x, y, w, h;
    };
    struct Case {
        int w, h;
        Expected stretched, topRight, bottomLeft, bottomBar, barChild;
    };
    const Case cases[] = {
        {1080,
         1920,
         {20, 20, 1040, 1880},
         {870, 30, 200, 100},
         {50, 1710, 300, 150},
         {50, 1680, 980, 200},
         {940, 1740, 80, 80}},
        // Same canvas as 1080 x 1920, two thirds of the pixels.
        {720,
         1280,
         {13.333f, 13.333f, 693.333f, 1253.333f},
         {580, 20, 133.333f, 66.667f},
         {33.333f, 1140, 200, 100},
         {33.333f, 1120, 653.333f, 133.333f},
         {626.667f, 1160, 53.333f, 53.333f}},
        // Landscape at scale 1: the canvas is 1920 x 1080 units.
        {1920,
         1080,
         {20, 20, 1880, 1040},
         {1710, 30, 200, 100},
         {50, 870, 300, 150},
         {50, 840, 1820, 200},
         {1780, 900, 80, 80}},
    };
    for (const Case& c : cases) {
        UiTestWorld world(c.w, c.h);
        RectTransform& stretched = world.Element("Stretched", nullptr, {0, 0}, {0.5f, 0.5f}, {0, 0});
        stretched.Stretch(20);
        // Offsets count y upwards while the expected rectangles count it downwards. At 1080 x 1920
        // the right edge is 1080 - 10 = 1070, so x is 870, and the top lies 30 below the screen's.
        RectTransform& topRight = world.Element("TopRight", nullptr, {1, 1}, {1, 1}, {200, 100}, {-10, -30});
        RectTransform& bottomLeft =
            world.Element("BottomLeft", nullptr, {0, 0}, {0, 0}, {300, 150}, {50, 60});
        RectTransform& bar = world.Element("Bar", nullptr, {0, 0}, {0.5f, 0}, {-100, 200}, {0, 40});
        // Once the anchors span the width, the size of -100 is relative to it: 1080 - 100 = 980
        // wide, from x 50 to 1030. The child ends 10 inside that right edge, so its x is 1030 - 10
        // - 80 = 940.
        bar.SetAnchors({0, 0}, {1, 0});
        RectTransform& child =
            world.Element("Child", &bar.GetTransform(), {1, 0.5f}, {1, 0.5f}, {80, 80}, {-10, 0});

        const std::string screen = std::to_string(c.w) + "x" + std::to_string(c.h);
        auto check = [&](const RectTransform& rt, const Expected& e, const char* name) {
            ExpectRect(world.Ui().ScreenRectOf(rt), e.x, e.y, e.w, e.h, screen + " " + name);
        };
        check(stretched, c.stretched, "stretched");
        check(topRight, c.topRight, "top-right corner");
        check(bottomLeft, c.bottomLeft, "bottom-left corner");
        check(bar, c.bottomBar, "bottom bar");
        check(child, c.barChild, "child of the bar");
    }
}

TEST(RectTransformTest, CanvasUnitsHaveYUpFromTheBottomLeft) {
    UiTestWorld world(720, 1280);
    RectTransform& rt = world.Element("E", nullptr, {0, 1}, {0, 1}, {100, 50}, {10, -20});
    ExpectRect(rt.CanvasRect(), 10, 1920 - 20 - 50, 100, 50, "canvas rect");
    // The centre is 10 + 50 = 60 units from the left and 20 + 25 = 45 from the top; at scale 2/3
    // that is pixel (40, 30).
    EXPECT_NEAR(rt.ScreenCenter().x, 60 * 2.0f / 3, 1e-3f);
    EXPECT_NEAR(rt.ScreenCenter().y, 45 * 2.0f / 3, 1e-3f);
}

TEST(RectTransformTest, RecomputesAfterChangesToItselfItsParentsAndTheScreen) {
    UiTestWorld world;
    RectTransform& parent = world.Element("Parent", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400});
    RectTransform& child = world.Element("Child", &parent.GetTransform(), {0, 0}, {0, 0}, {100, 100});
    // The parent spans x 340..740 and y 760..1160, and the child fills its bottom-left 100 units.
    // No frame is stepped in this test, so a read has to notice the change made just before it.
    ExpectRect(child.ScreenRect(), 340, 1060, 100, 100, "initial");

    parent.SetSizeDelta({600, 400});
    ExpectRect(child.ScreenRect(), 240, 1060, 100, 100, "parent resized");

    child.SetAnchoredPosition({10, 10});
    ExpectRect(child.ScreenRect(), 250, 1050, 100, 100, "child moved");

    // Scale and a transform offset, about the parent's pivot (its centre, 540 x 960).
    parent.GetTransform().SetLocalScale({2, 2, 1});
    // The child's left edge is 290 left of the pivot and its bottom 190 below; doubled, they give
    // x 540 - 580 = -40 and a bottom of 960 + 380 = 1340, so the top is at 1140.
    ExpectRect(child.ScreenRect(), -40, 1140, 200, 200, "parent scaled");
    parent.GetTransform().SetLocalScale({1, 1, 1});
    parent.GetTransform().SetLocalPosition({5, 0, 0});
    ExpectRect(child.ScreenRect(), 255, 1050, 100, 100, "transform offset");
    parent.GetTransform().SetLocalPosition({0, 0, 0});

    Screen::SetResolution(720, 1280);
    ExpectRect(child.ScreenRect(), 250 * 2.0f / 3, 1050 * 2.0f / 3, 100 * 2.0f / 3, 100 * 2.0f / 3,
               "new screen");

    world.canvas->SetScreenSize({1080, 1920}); // the canvas's own size wins over the device's
    ExpectRect(child.ScreenRect(), 250, 1050, 100, 100, "canvas screen size");
}

TEST(RectTransformTest, SeesARectTransformAddedAboveItLater) {
    UiTestWorld world;
    SceneObject* holder = world.engine.GetScene().CreateObject("Holder", world.Root());
    RectTransform& child = world.Element("Child", &holder->GetTransform(), {0, 0}, {0, 0}, {100, 100});
    // This read resolves the child against the canvas while the holder has no RectTransform; the
    // later one shows that the result isn't kept. The holder then spans x 880..1080 and y 0..200.
    ExpectRect(child.ScreenRect(), 0, 1820, 100, 100, "against the canvas");
    RectTransform::Of(*holder).Place({1, 1}, {1, 1}, {200, 200});
    ExpectRect(child.ScreenRect(), 880, 100, 100, 100, "inside the holder");
}

TEST(RectTransformTest, RotationTurnsTheRectangleAboutItsPivot) {
    UiTestWorld world;
    RectTransform& rt = world.Element("Bar", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 20});
    rt.GetTransform().SetLocalEulerAngles({0, 0, 90});
    ExpectRect(rt.ScreenRect(), 530, 860, 20, 200, "upright bar");
    EXPECT_TRUE(rt.ContainsScreenPoint({540, 870}));
    EXPECT_FALSE(rt.ContainsScreenPoint({600, 960})); // inside the unrotated bar only

    rt.GetTransform().SetLocalEulerAngles({0, 0, 45});
    // At 45 degrees the bounds reach (100 + 10) * 0.707 = 77.8 from the centre both ways, so a
    // point one pixel inside their corner is still well off the bar.
    const Vec2 corner = rt.ScreenRect().min + Vec2(1, 1);
    EXPECT_FALSE(rt.ContainsScreenPoint(corner)) << "the bounds' corner is outside a turned rectangle";
    EXPECT_TRUE(rt.ContainsScreenPoint({540, 960}));
    const Vec2 local{80, 5};
    const Vec2 back = rt.ScreenToLocal(rt.LocalToScreen(local));
    EXPECT_NEAR(back.x, local.x, 1e-3f);
    EXPECT_NEAR(back.y, local.y, 1e-3f);
}

TEST(SafeAreaTest, FitsItsRectangleToTheSafeAreaOnEachScreen) {
    struct Case {
        int w, h;
        EdgeInsets insets;
        float x, y, width, height;
    };
    // Insets run left, top, right, bottom: {10, 60, 20, 40} on 720 x 1280 leaves 720 - 30 = 690 by
    // 1280 - 100 = 1180, starting at (10, 60).
    const Case cases[] = {
        {1080, 1920, {}, 0, 0, 1080, 1920},
        {1080, 1920, {0, 90, 0, 60}, 0, 90, 1080, 1770},
        {720, 1280, {10, 60, 20, 40}, 10, 60, 690, 1180},
        {1920, 1080, {80, 0, 80, 30}, 80, 0, 1760, 1050},
    };
    for (const Case& c : cases) {
        UiTestWorld world(c.w, c.h);
        world.Ui().SetSafeArea(c.insets);
        // This size and offset must have no effect while SafeArea is enabled.
        RectTransform& safe =
            world.Element("Safe", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {300, 300});
        safe.GameObject().AddComponent<SafeArea>();
        RectTransform& header =
            world.Element("Header", &safe.GetTransform(), {0.5f, 1}, {0.5f, 1}, {100, 50});
        const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h);
        ExpectRect(safe.ScreenRect(), c.x, c.y, c.width, c.height, what);
        EXPECT_NEAR(header.ScreenRect().Y(), c.y, 0.01f) << what << ": the header hangs below the notch";
    }

    // Insets set later move it too, and switching the component off hands the layout back.
    UiTestWorld world;
    RectTransform& safe = world.Element("Safe", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
    SafeArea* area = safe.GameObject().AddComponent<SafeArea>();
    ExpectRect(safe.ScreenRect(), 0, 0, 1080, 1920, "no insets");
    world.Ui().SetSafeArea({0, 100, 0, 0});
    ExpectRect(safe.ScreenRect(), 0, 100, 1080, 1820, "notch");
    area->SetEnabled(false);
    ExpectRect(safe.ScreenRect(), 535, 955, 10, 10, "own layout");
}

} // namespace
} // namespace ps
