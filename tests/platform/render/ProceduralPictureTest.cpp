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

} // namespace
} // namespace ps
