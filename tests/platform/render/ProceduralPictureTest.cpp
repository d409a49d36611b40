#include "platform/render/ProceduralPicture.h"

#include <gtest/gtest.h>

namespace ps {
namespace {

using Pixel = PngImage::Pixel;

// A tile face's picture: a band of its border colour round the edge, the drawing in white in
// the middle, and clear between them so the face's own colour shows there.
ProceduralPicture::Recipe Face(float edgeWidth) {
    ProceduralPicture::Recipe r;
    r.drawing = ProceduralPicture::Drawing::Dot; // a disc of radius 0.2 in the middle
    r.outline = Color::Clear();
    r.edge = Color::Hex(0x5E5044);
    r.edgeWidth = edgeWidth;
    r.overlay = true;
    r.size = 100;
    return r;
}

TEST(ProceduralPicture, AnEdgeIsABandOfItsColourRoundTheSquareAsWideAsAsked) {
    const PngImage narrow = ProceduralPicture::Paint(Face(0.1f));
    const PngImage wide = ProceduralPicture::Paint(Face(0.25f));
    struct Case {
        const PngImage* picture;
        int x, y;
        const char* what;
        bool border;
    };
    const Case cases[] = {
        {&narrow, 2, 50, "the left edge", true},     {&narrow, 97, 50, "the right edge", true},
        {&narrow, 50, 5, "the top edge", true},      {&narrow, 50, 94, "the bottom edge", true},
        {&narrow, 2, 2, "a corner", true},           {&narrow, 15, 50, "inside a narrow band", false},
        {&wide, 15, 50, "inside a wide band", true}, {&wide, 26, 50, "past the wide band", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Pixel p = c.picture->At(c.x, c.y);
        if (c.border) {
            EXPECT_EQ(p.a, 255);
            EXPECT_EQ(p.r, 0x5E);
            EXPECT_EQ(p.g, 0x50);
            EXPECT_EQ(p.b, 0x44);
        } else {
            EXPECT_EQ(p.a, 0) << "the face's own colour shows";
        }
    }
    // The drawing still lies over the middle, in its ink.
    const Pixel middle = narrow.At(50, 50);
    EXPECT_EQ(middle.a, 255);
    EXPECT_EQ(middle.r, 255);
}

TEST(ProceduralPicture, NoEdgeUnlessOneIsGiven) {
    ProceduralPicture::Recipe r = Face(0.1f);
    r.edge = Color::Clear();
    const PngImage picture = ProceduralPicture::Paint(r);
    EXPECT_EQ(picture.At(2, 50).a, 0);
    EXPECT_EQ(picture.At(2, 2).a, 0);
}

// Each drawing, named as the content names it, is a shape inside its square: some ink, clear
// corners and a clear edge (a sign turned the wrong way would paint everything around it).
TEST(ProceduralPicture, EveryDrawingIsAShapeInsideItsSquare) {
    for (const char* name : {"Flame",     "Bolt",  "Arrow", "Drop",      "Heart",  "Shield", "Skull",
                             "Snowflake", "Sword", "Bone",  "Helmet",    "Star",   "Dot",    "Diamond",
                             "Play",      "Key",   "Cone",  "WizardHat", "TopHat", "Crown",  "Cap"}) {
        SCOPED_TRACE(name);
        const auto drawing = ProceduralPicture::FromName(name);
        ASSERT_TRUE(drawing);
        EXPECT_EQ(ProceduralPicture::Name(*drawing), name);
        ProceduralPicture::Recipe r;
        r.drawing = *drawing;
        r.outline = Color::Clear();
        r.size = 64;
        const PngImage picture = ProceduralPicture::Paint(r);
        int inked = 0;
        int onEdge = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const bool ink = picture.At(x, y).a > 127;
                inked += ink;
                onEdge += ink && (x == 0 || y == 0 || x == 63 || y == 63);
            }
        EXPECT_GT(inked, 64 * 64 / 25);
        EXPECT_LT(inked, 64 * 64 * 2 / 3);
        EXPECT_EQ(onEdge, 0);
    }
}

} // namespace
} // namespace ps
