/*
 * Checks how a picture is halved into the next smaller mipmap level and how many such levels
 * follow it. Expected values are small enough to work out by hand: channels are averaged with
 * integer rounding, and sides are halved rounding down but never below one.
 */
#include "platform/render/gl/PictureMipmaps.h"

#include <gtest/gtest.h>

namespace ps {
namespace {

PngImage Picture(int width, int height, std::vector<std::uint8_t> rgba) {
    return PngImage{width, height, std::move(rgba)};
}

TEST(PictureMipmaps, EachTexelIsTheRoundedMeanOfTheTwoByTwoItCovers) {
    // 4 x 2: the left square has a red ramp and half alpha, the right one its own values.
    const PngImage level = Picture(4, 2, {0,   0, 0, 255, 10,  0, 0, 255, 200, 0, 0, 0,   100, 0, 0, 0,
                                          100, 0, 0, 0,   201, 0, 0, 0,   0,   0, 0, 255, 0,   0, 0, 255});
    const PngImage half = PictureMipmaps::Half(level);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    EXPECT_EQ(half.At(0, 0).r, 78); // (0 + 10 + 100 + 201 + 2) / 4
    EXPECT_EQ(half.At(0, 0).a, 128);
    // Transparent texels count in full, as colour is not weighted by alpha: (200 + 100 + 0 + 0 +
    // 2) / 4 = 75. Alpha is (255 + 255 + 2) / 4 = 128.
    EXPECT_EQ(half.At(1, 0).r, 75);
    EXPECT_EQ(half.At(1, 0).a, 128);
}

TEST(PictureMipmaps, OddAndThinPicturesHalveRoundingDownToOneTexel) {
    struct Case {
        int width, height, halfWidth, halfHeight, levelsBelow;
    };
    // The longer side decides the number of levels: 100 goes 50, 25, 12, 6, 3, 1, which is six.
    for (const Case c : {Case{3, 3, 1, 1, 1}, Case{5, 1, 2, 1, 2}, Case{1, 8, 1, 4, 3}, Case{1, 1, 1, 1, 0},
                         Case{128, 128, 64, 64, 7}, Case{100, 60, 50, 30, 6}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const PngImage level =
            Picture(c.width, c.height,
                    std::vector<std::uint8_t>(static_cast<std::size_t>(c.width) * c.height * 4, 9));
        const PngImage half = PictureMipmaps::Half(level);
        EXPECT_EQ(half.width, c.halfWidth);
        EXPECT_EQ(half.height, c.halfHeight);
        ASSERT_EQ(half.rgba.size(), static_cast<std::size_t>(c.halfWidth) * c.halfHeight * 4);
        EXPECT_EQ(half.At(c.halfWidth - 1, c.halfHeight - 1).g, 9); // never read past the edge
        EXPECT_EQ(PictureMipmaps::LevelsBelow(c.width, c.height), c.levelsBelow);
    }
}

} // namespace
} // namespace ps
