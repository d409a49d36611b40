/*
 * Checks the geometry that text and images compute for drawing: line breaks, alignment, best-fit
 * sizes and the filled part of an image. Each test builds a small world, puts one element in it,
 * changes its fields and reads the computed layout or rectangle back. The numbers rest on a simple
 * text measure in which a character is half the font size wide and a line is 1.2 times the font
 * size high. Local rectangles have their origin at the element's centre with y up.
 */
#include "UiTestWorld.h"

#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace ps {
namespace {

using test::UiTestWorld;

TEST(TextTest, WrapsAtWordsAndBreaksLongWords) {
    UiTestWorld world;
    Text& text = *world.Element("T", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 400})
                      .GameObject()
                      .AddComponent<Text>();
    text.fontSize = 40; // 20 units per character, 10 to a line
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    // At 10 characters to a line, "aa bb cc" takes 8 and adding " dd" would make 11, so dd moves
    // down. The word of 16 letters has no space to break at and is cut after 10. Empty text gives
    // no lines at all.
    const Case cases[] = {
        {"aa bb cc dd ee", {"aa bb cc", "dd ee"}},
        {"abcdefghijklmnop", {"abcdefghij", "klmnop"}},
        {"one\ntwo", {"one", "two"}},
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"}}, // 3 code points
        {"", {}},
    };
    for (const Case& c : cases) {
        text.text = c.text;
        const TextLayout layout = text.Layout();
        std::vector<std::string> lines;
        for (auto& l : layout.lines)
            lines.push_back(l.text);
        EXPECT_EQ(lines, c.lines) << c.text;
        // A line is 1.2 * 40 = 48 units high, so two lines make 96 and empty text makes 0.
        EXPECT_NEAR(layout.size.y, 48.0f * static_cast<float>(c.lines.size()), 1e-3f) << c.text;
    }
    text.text = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";
    EXPECT_NEAR(text.Layout().lines[0].width, 60, 1e-4f) << "widths count code points, not bytes";

    text.wrap = false;
    text.text = "aa bb cc dd ee";
    EXPECT_EQ(text.Layout().lines.size(), 1u);
    // Without wrapping the 14 characters need 14 * 20 = 280 units, more than the 200 available.
    EXPECT_FALSE(text.Layout().fits);
}

TEST(TextTest, AlignmentPlacesLinesInTheRectangle) {
    // 720 by 1280 is two thirds of the 1080 by 1920 canvas, so local units and screen pixels
    // differ and a missing scale would show.
    UiTestWorld world(720, 1280);
    Text& text = *world.Element("T", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200})
                      .GameObject()
                      .AddComponent<Text>();
    text.text = "abcd"; // 80 wide, 48 high at size 40
    struct Case {
        TextAnchor anchor;
        float x, top;
    };
    // The rectangle reaches from -200 to 200 and from -100 to 100. For LowerRight the left edge is
    // 200 - 80 = 120 and the top is -100 + 48 = -52; for MiddleCenter they are half the text size
    // from the centre, -40 and 24.
    const Case cases[] = {
        {TextAnchor::UpperLeft, -200, 100},
        {TextAnchor::MiddleCenter, -40, 24},
        {TextAnchor::LowerRight, 120, -52},
    };
    for (const Case& c : cases) {
        text.alignment = c.anchor;
        const TextLayout layout = text.Layout();
        ASSERT_EQ(layout.lines.size(), 1u);
        EXPECT_NEAR(layout.lines[0].localTopLeft.x, c.x, 1e-3f);
        EXPECT_NEAR(layout.lines[0].localTopLeft.y, c.top, 1e-3f);
        // On screen: the canvas centre (360, 640 px) plus the offset at two thirds, y down.
        EXPECT_NEAR(layout.lines[0].screenTopLeft.x, 360 + c.x * 2 / 3, 1e-2f);
        EXPECT_NEAR(layout.lines[0].screenTopLeft.y, 640 - c.top * 2 / 3, 1e-2f);
    }
    EXPECT_NEAR(text.Layout().pixelFontSize, 40.0f * 2 / 3, 1e-3f);
}

TEST(TextTest, BestFitPicksTheLargestSizeThatFits) {
    UiTestWorld world;
    Text& text = *world.Element("T", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100})
                      .GameObject()
                      .AddComponent<Text>();
    text.text = "abcdefghij";
    text.bestFit = true;
    text.bestFitMinSize = 10;
    text.bestFitMaxSize = 60;
    struct Case {
        bool wrap;
        float size;
    };
    // One line: 10 characters of 0.5 size in 200 units -> 40. Wrapped, two lines of 1.2 size fit
    // into 100 units up to size 41 (nine characters on the first line).
    for (const Case c : {Case{false, 40}, Case{true, 41}}) {
        text.wrap = c.wrap;
        const TextLayout layout = text.Layout();
        EXPECT_EQ(layout.fontSize, c.size) << "wrap " << c.wrap;
        EXPECT_TRUE(layout.fits);
    }
    // Even at size 10 a line holds 40 characters, so 2000 of them need 50 lines of 12 units, 600
    // in a height of 100.
    text.text = std::string(2000, 'x'); // cannot fit: the smallest size, reported as not fitting
    EXPECT_EQ(text.Layout().fontSize, 10);
    EXPECT_FALSE(text.Layout().fits);
}

TEST(ImageTest, FillAmountIsClampedAndShapesTheFilledPart) {
    UiTestWorld world;
    Image& image = world.Panel("Bar", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100});
    image.SetFillAmount(1.5f);
    EXPECT_EQ(image.FillAmount(), 1);
    image.SetFillAmount(-0.2f);
    EXPECT_EQ(image.FillAmount(), 0);

    image.type = Image::Type::Filled;
    image.SetFillAmount(0.25f);
    struct Case {
        Image::FillMethod method;
        Image::FillOrigin origin;
        UIRect filled;
    };
    // A quarter of the width of 200 is 50 and a quarter of the height of 100 is 25. Filling from
    // the top therefore covers y from 25 to 50. The radial fill keeps the whole rectangle, since
    // its shape comes from the angles.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, Image::FillOrigin::Left, {-100, -50, 50, 100}},
        {Image::FillMethod::Horizontal, Image::FillOrigin::Right, {50, -50, 50, 100}},
        {Image::FillMethod::Vertical, Image::FillOrigin::Top, {-100, 25, 200, 25}},
        {Image::FillMethod::Vertical, Image::FillOrigin::Left, {-100, -50, 200, 25}}, // falls back to Bottom
        {Image::FillMethod::Radial360, Image::FillOrigin::Top, {-100, -50, 200, 100}},
    };
    for (const Case& c : cases) {
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        EXPECT_EQ(image.FilledRect(), c.filled)
            << static_cast<int>(c.method) << "/" << static_cast<int>(c.origin);
    }
    // Relies on the last case of the loop, which leaves the image on a radial fill from the top.
    // The top is at 90 degrees, and a quarter of the circle clockwise is -360 * 0.25 = -90.
    EXPECT_EQ(image.RadialStartDegrees(), 90);
    EXPECT_EQ(image.RadialSweepDegrees(), -90) << "clockwise a quarter turn";

    image.type = Image::Type::Simple;
    image.preserveAspect = true;
    image.spriteAspect = 1; // a square sprite in a 2:1 rectangle
    // The height of 100 is the limit for a square, so the drawn part is 100 by 100, centred in the
    // width of 200.
    EXPECT_EQ(image.DrawRect(), UIRect(-50, -50, 100, 100));
}

} // namespace
} // namespace ps
