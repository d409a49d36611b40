// Text after the glyph texture has been filled, wiped and refilled with other glyphs is drawn
// exactly as in a fresh process: no ink of the glyphs that lay there before bleeds into it.
#include "GlTestWorld.h"

#include "platform/render/gl/GlyphAtlas.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ps::test {
namespace {

using Pixel = PngImage::Pixel;

int LargestDifference(const PngImage& a, const PngImage& b, int& differing) {
    int most = 0;
    differing = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const Pixel p = a.At(x, y), q = b.At(x, y);
            const int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            if (d > 8) ++differing;
            most = std::max(most, d);
        }
    return most;
}

int InkPixels(const PngImage& picture) {
    int n = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.At(x, y).r > 128) ++n;
    return n;
}

TEST(GlyphAtlasTest, TextDrawnAfterTheTextureIsRefilledWithSolidInkIsAsSharpAsInAFreshOne) {
    GlTestWorld world;
    PS_OPEN_WINDOW_OR_SKIP(world);
    world.PlainSky();
    world.MakeCamera({0, 0, -6}, Color::Black());
    // Thin uprights at a fractional place: linear filtering reads the texels beside every glyph.
    Text& label = world.MakeText("Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {1000, 200}, "lil Hill 1|l", 73.3f);
    label.color = Color::White();
    label.GetTransform().SetLocalPosition({0.37f, 0.41f, 0});
    const PngImage fresh = world.Frames(1);
    ASSERT_GT(InkPixels(fresh), 200) << "the label is drawn";
    GlyphAtlas* atlas = world.Renderer().Glyphs();
    ASSERT_NE(atlas, nullptr);

    // Solid blocks at ever new sizes fill the texture, it is wiped, and they fill it again from
    // its first texel on: where the label's glyphs are placed next.
    label.GameObject().SetActive(false);
    std::vector<Text*> blocks;
    for (int i = 0; i < 6; ++i)
        blocks.push_back(&world.MakeText("Block" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f}, {1080, 600},
                                         "\u2588\u2589\u258A\u258B", 100));
    const int wipesBefore = atlas->Wipes();
    float size = 90;
    for (int frame = 0; frame < 400 && !(atlas->Wipes() > wipesBefore && atlas->Full()); ++frame) {
        for (Text* block : blocks) {
            block->fontSize = size;
            size += 7.3f;
            if (size > 500) size = 90.5f + static_cast<float>(frame % 7);
        }
        world.Frames(1);
    }
    ASSERT_GT(atlas->Wipes(), wipesBefore) << "the texture was filled and wiped";
    ASSERT_TRUE(atlas->Full()) << "and filled again";

    for (Text* block : blocks)
        block->GameObject().SetActive(false);
    label.GameObject().SetActive(true);
    const PngImage refilled = world.Frames(1);
    EXPECT_GT(atlas->Wipes(), wipesBefore + 1) << "the label's glyphs were placed in a wiped texture";
    int differing = 0;
    const int most = LargestDifference(fresh, refilled, differing);
    EXPECT_LE(most, 8) << differing << " pixels of the text changed after the refill";
}

} // namespace
} // namespace ps::test
