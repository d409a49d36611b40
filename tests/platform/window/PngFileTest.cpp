/*
 * Checks the PNG encoder and decoder against each other, in memory and through a file on disk. A
 * generated picture goes through Encode and Decode, or Write and Read, and must come back with the
 * same size and pixels. The failing cases damage a good encoding or hand over a picture whose
 * buffer does not fit its size, and expect a false result together with a filled error string.
 */
#include "platform/render/gl/PngFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace ps {
namespace {

// Each channel follows from the pixel's position, so mixed-up rows, columns or channels show in a
// comparison. Values wrap at 256: x = 299 stores 43 in red and 212 (255 - 299 = -44) in alpha.
PngImage Gradient(int width, int height) {
    PngImage image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            auto* p = &image.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = static_cast<std::uint8_t>(x);
            p[1] = static_cast<std::uint8_t>(y);
            p[2] = static_cast<std::uint8_t>(x ^ y);
            p[3] = static_cast<std::uint8_t>(255 - x);
        }
    return image;
}

TEST(PngFileTest, PicturesSurviveTheRoundTrip) {
    for (auto [w, h] : {std::pair{1, 1}, std::pair{300, 200}, std::pair{7, 3}}) {
        const PngImage image = Gradient(w, h);
        const auto bytes = PngFile::Encode(image);
        std::string error;
        const auto decoded = PngFile::Decode(bytes, &error);
        ASSERT_TRUE(decoded) << w << "x" << h << ": " << error;
        EXPECT_EQ(decoded->width, w);
        EXPECT_EQ(decoded->height, h);
        EXPECT_EQ(decoded->rgba, image.rgba) << w << "x" << h;
    }
}

TEST(PngFileTest, AScreenSizedPictureIsStoredCompressed) {
    // A screenshot is mostly flat colour with soft gradients: it must shrink, not stay 2 MB.
    PngImage screen = Gradient(540, 960);
    for (std::size_t i = 0; i < screen.rgba.size(); i += 4) {
        // The colour changes once every 8 rows: the last row, y = 959, gets 40 + 119 = 159 in red
        // and 200 - 119 = 81 in blue.
        const std::size_t pixel = i / 4, y = pixel / 540;
        screen.rgba[i] = static_cast<std::uint8_t>(40 + y / 8);
        screen.rgba[i + 1] = 120;
        screen.rgba[i + 2] = static_cast<std::uint8_t>(200 - y / 8);
        screen.rgba[i + 3] = 255;
    }
    const auto bytes = PngFile::Encode(screen);
    ASSERT_FALSE(bytes.empty());
    // The raw picture is 540 x 960 x 4 = 2,073,600 bytes, so the limit is 103,680.
    EXPECT_LT(bytes.size(), screen.rgba.size() / 20);
    const auto back = PngFile::Decode(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rgba, screen.rgba);
}

TEST(PngFileTest, WritesAFileThatStartsLikeEveryPng) {
    const test::TempFolder folder;
    const auto path = folder / "png_file_test.png";
    ASSERT_TRUE(PngFile::Write(path, Gradient(16, 9)));
    std::ifstream in(path, std::ios::binary);
    char head[16] = {};
    in.read(head, 16);
    EXPECT_EQ(std::memcmp(head, "\x89PNG\r\n\x1a\n", 8), 0);
    // The 8-byte signature is followed by the first chunk's 4-byte length, which puts its type at
    // offset 12.
    EXPECT_EQ(std::memcmp(head + 12, "IHDR", 4), 0);
    const auto back = PngFile::Read(path);
    ASSERT_TRUE(back);
    // The last pixel of the 16 x 9 picture; Gradient stores x in red and y in green.
    EXPECT_EQ(back->At(15, 8).r, 15);
    EXPECT_EQ(back->At(15, 8).g, 8);

    std::string error;
    // A 3 x 3 picture needs 36 bytes, not 5.
    EXPECT_FALSE(PngFile::Write(path, PngImage{3, 3, std::vector<std::uint8_t>(5)}, &error));
    EXPECT_FALSE(error.empty());
}

TEST(PngFileTest, DamagedFilesAreRefusedWithAReason) {
    const auto good = PngFile::Encode(Gradient(20, 10));
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
    };
    const Case cases[] = {
        {"signature", [](auto& b) { b[1] = 'X'; }},
        {"pixel byte (chunk checksum)", [](auto& b) { b[b.size() / 2] ^= 0x40; }},
        {"cut short", [](auto& b) { b.resize(b.size() - 20); }},
        {"empty", [](auto& b) { b.clear(); }},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so the damage does not add up.
        auto bytes = good;
        c.damage(bytes);
        std::string error;
        EXPECT_FALSE(PngFile::Decode(bytes, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

} // namespace
} // namespace ps
