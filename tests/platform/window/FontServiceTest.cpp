/*
 * Checks the font service against the DejaVu fonts installed on the machine: which files it picks,
 * how widths and heights follow the size, and what its glyph bitmaps hold. The fixture opens a new
 * service before each test, and the metrics object used for UI layout shares it. Most expectations
 * are relations between measurements, not fixed widths.
 */
#include "platform/text/FontService.h"
#include "platform/text/FontFinder.h"
#include "platform/text/TtfFontMetrics.h"

#include <gtest/gtest.h>

#include <memory>

namespace ps {
namespace {

struct FontServiceTest : ::testing::Test {
    std::shared_ptr<FontService> fonts = std::make_shared<FontService>();
    void SetUp() override {
        std::string error;
        // A fatal failure in SetUp keeps the test body from running, so the tests don't measure
        // with a service that failed to open.
        ASSERT_TRUE(fonts->Open(error)) << error;
    }
};

TEST_F(FontServiceTest, FontconfigFindsBothDejaVuFaces) {
    EXPECT_NE(fonts->File(FontStyle::Regular).find("DejaVuSans.ttf"), std::string::npos)
        << fonts->File(FontStyle::Regular);
    EXPECT_NE(fonts->File(FontStyle::Bold).find("DejaVuSans-Bold.ttf"), std::string::npos)
        << fonts->File(FontStyle::Bold);
    // Fontconfig by itself answers an unknown family with its closest match; Find must return an
    // empty result instead of such a substitute.
    EXPECT_TRUE(FontFinder::Find("No Such Family Anywhere").empty());
}

TEST_F(FontServiceTest, MeasurementsScaleWithTheSizeAndFollowTheLetters) {
    const float w20 = fonts->TextWidth(FontStyle::Regular, "Pair Siege", 20);
    const float w40 = fonts->TextWidth(FontStyle::Regular, "Pair Siege", 40);
    EXPECT_GT(w20, 0);
    // Widths are strictly proportional to the size, with no rounding per glyph that would make the
    // larger text differ from twice the smaller.
    EXPECT_FLOAT_EQ(w40, 2 * w20);
    EXPECT_GT(fonts->TextWidth(FontStyle::Regular, "WWWW", 30),
              2 * fonts->TextWidth(FontStyle::Regular, "iiii", 30));
    EXPECT_GT(fonts->TextWidth(FontStyle::Bold, "Siege", 30),
              fonts->TextWidth(FontStyle::Regular, "Siege", 30));
    // Kerned pairs close up: "AV" is narrower than its letters apart.
    EXPECT_LT(fonts->TextWidth(FontStyle::Regular, "AV", 64),
              fonts->Advance(FontStyle::Regular, U'A', 64) + fonts->Advance(FontStyle::Regular, U'V', 64));
    EXPECT_FLOAT_EQ(fonts->TextWidth(FontStyle::Regular, "", 30), 0);

    const float line = fonts->LineHeight(FontStyle::Regular, 50);
    EXPECT_GT(line, 50);
    EXPECT_LT(line, 75);
    EXPECT_NEAR(fonts->Ascent(FontStyle::Regular, 50) + fonts->Descent(FontStyle::Regular, 50), line, 1.0f);

    // The UI is set in the bold face: its layout measures that one, wider than the regular.
    TtfFontMetrics metrics(fonts);
    EXPECT_FLOAT_EQ(metrics.TextWidth("Pair Siege", 20), fonts->TextWidth(FontStyle::Bold, "Pair Siege", 20));
    EXPECT_GT(metrics.TextWidth("Pair Siege", 20), w20);
    EXPECT_FLOAT_EQ(metrics.LineHeight(50), fonts->LineHeight(FontStyle::Bold, 50));
}

TEST_F(FontServiceTest, GlyphBitmapsSitOnTheBaseline) {
    GlyphBitmap a, g, space;
    ASSERT_TRUE(fonts->Rasterize(FontStyle::Regular, U'A', 40, a));
    ASSERT_TRUE(fonts->Rasterize(FontStyle::Regular, U'g', 40, g));
    ASSERT_TRUE(fonts->Rasterize(FontStyle::Regular, U' ', 40, space));
    // A capital stands on the baseline and is about three quarters of the size tall.
    EXPECT_NEAR(a.top - a.height, 0, 1);
    // The value top counts rows up from the baseline, so top - height is where the bitmap ends:
    // about 0 for A, negative for g.
    EXPECT_NEAR(a.top, 29, 2);
    EXPECT_EQ(a.coverage.size(), static_cast<std::size_t>(a.width * a.height));
    std::uint8_t most = 0;
    for (auto c : a.coverage)
        most = std::max(most, c);
    EXPECT_EQ(most, 255);
    // A descender reaches below it.
    EXPECT_LT(g.top - g.height, -4);
    // A space succeeds with an empty bitmap, while a code point without a glyph makes Rasterize
    // return false.
    EXPECT_EQ(space.width, 0);
    GlyphBitmap missing;
    EXPECT_FALSE(fonts->Rasterize(FontStyle::Regular, U'\U0010FFFD', 40, missing));
}

} // namespace
} // namespace ps
