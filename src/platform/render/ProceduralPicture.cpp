/*
 * Draws small icons from signed distance functions over the unit square, negative inside, with y
 * growing downwards row by row. Simple shapes are joined by Union, carved by Cut and blended by
 * SmoothUnion, and Distance picks the function for a drawing. Paint samples that distance at each
 * pixel centre, turns it into coverage and lays the layers over one another, from ground through
 * edge, frame and outline to ink. The Names table translates between drawings and their names in
 * both directions.
 */
#include "platform/render/ProceduralPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace ps {
namespace {

using D = ProceduralPicture::Drawing;

float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

float Circle(Vec2 p, Vec2 c, float r) {
    return Length(p - c) - r;
}

// A capsule: the segment a-b widened by r.
float Segment(Vec2 p, Vec2 a, Vec2 b, float r) {
    const Vec2 pa = p - a, ba = b - a;
    // h places the nearest point along a-b, and clamping it to the ends gives the round caps. The
    // ends must differ, or this divides 0 by 0.
    const float h = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.0f, 1.0f);
    return Length(pa - ba * h) - r;
}

float RoundBox(Vec2 p, Vec2 c, Vec2 half, float r) {
    // half includes the rounded corners, so r must not exceed its smaller side. At the centre of a
    // box with half (0.2, 0.26) and r 0.03, q is (-0.17, -0.23) and the result is -0.17 - 0.03 =
    // -0.2, the distance to the nearest side.
    const Vec2 q = glm::abs(p - c) - half + Vec2(r);
    return Length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// Exact distance to a simple polygon, negative inside (the crossing rule decides the sign).
float Polygon(Vec2 p, std::initializer_list<Vec2> corners) {
    const Vec2* v = corners.begin();
    const std::size_t n = corners.size();
    float d = Dot(p - v[0], p - v[0]);
    float s = 1;
    // j trails i and starts at the last corner, so the closing edge is covered too. Two equal
    // neighbours would make an edge of length 0 and a division by 0.
    for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        const Vec2 e = v[j] - v[i];
        const Vec2 w = p - v[i];
        const Vec2 b = w - e * std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
        d = std::min(d, Dot(b, b));
        // An edge flips the sign when it spans p's height and lies on one particular side of p.
        // Either winding order works, and pairing >= with < makes an outline that passes through a
        // corner level with p count once.
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

float Union(float a, float b) {
    return std::min(a, b);
}
float Cut(float a, float b) {
    return std::max(a, -b);
}
float SmoothUnion(float a, float b, float k) {
    // Once a and b differ by k or more this is the plain minimum. Where they are equal, h is 0.5
    // and the result lies k / 4 lower, so a k of 0.05 adds 0.0125 of filling at the joint. k must
    // be above 0.
    const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
    return b + (a - b) * h - k * h * (1 - h);
}

// The point turned by `degrees` about `centre` (the drawing turns the other way).
Vec2 Turn(Vec2 p, Vec2 centre, float degrees) {
    const float a = degrees * math::Deg2Rad;
    const float c = std::cos(a), s = std::sin(a);
    const Vec2 q = p - centre;
    return centre + Vec2(c * q.x - s * q.y, s * q.x + c * q.y);
}

float Flame(Vec2 p) {
    const float outer = SmoothUnion(Circle(p, {0.5f, 0.64f}, 0.27f),
                                    Polygon(p, {{0.5f, 0.05f}, {0.77f, 0.6f}, {0.23f, 0.6f}}), 0.06f);
    const float flick = Polygon(p, {{0.24f, 0.2f}, {0.38f, 0.5f}, {0.24f, 0.58f}});
    const float inner = SmoothUnion(Circle(p, {0.5f, 0.74f}, 0.11f),
                                    Polygon(p, {{0.5f, 0.44f}, {0.61f, 0.72f}, {0.39f, 0.72f}}), 0.03f);
    return Cut(SmoothUnion(outer, flick, 0.05f), inner);
}

float Bolt(Vec2 p) {
    // Taking 0.01 off a distance pushes the outline out by that much and rounds its outward
    // corners; several shapes below do the same.
    return Polygon(p, {{0.62f, 0.04f},
                       {0.2f, 0.56f},
                       {0.46f, 0.56f},
                       {0.34f, 0.96f},
                       {0.8f, 0.4f},
                       {0.54f, 0.4f},
                       {0.72f, 0.04f}}) -
           0.01f;
}

float Arrow(Vec2 p) {
    // Drawn pointing right along the middle, then turned to point up and to the right.
    const Vec2 q = Turn(p, {0.5f, 0.5f}, 45);
    const float shaft = Segment(q, {0.14f, 0.5f}, {0.72f, 0.5f}, 0.04f);
    const float head = Polygon(q, {{0.94f, 0.5f}, {0.66f, 0.34f}, {0.66f, 0.66f}});
    const float upper = Polygon(q, {{0.08f, 0.34f}, {0.26f, 0.34f}, {0.36f, 0.48f}, {0.18f, 0.48f}});
    const float lower = Polygon(q, {{0.18f, 0.52f}, {0.36f, 0.52f}, {0.26f, 0.66f}, {0.08f, 0.66f}});
    return Union(Union(shaft, head - 0.005f), Union(upper, lower));
}

float Drop(Vec2 p) {
    const float drop = SmoothUnion(Circle(p, {0.5f, 0.62f}, 0.28f),
                                   Polygon(p, {{0.5f, 0.06f}, {0.76f, 0.52f}, {0.24f, 0.52f}}), 0.05f);
    return Cut(drop, Circle(p, {0.39f, 0.64f}, 0.07f));
}

float Heart(Vec2 p) {
    const float lobes = Union(Circle(p, {0.33f, 0.37f}, 0.2f), Circle(p, {0.67f, 0.37f}, 0.2f));
    const float point = Polygon(p, {{0.15f, 0.45f}, {0.85f, 0.45f}, {0.5f, 0.88f}});
    return SmoothUnion(lobes, point, 0.05f);
}

float Shield(Vec2 p) {
    const float plate = Polygon(p, {{0.16f, 0.14f},
                                    {0.5f, 0.06f},
                                    {0.84f, 0.14f},
                                    {0.84f, 0.46f},
                                    {0.79f, 0.62f},
                                    {0.69f, 0.76f},
                                    {0.5f, 0.93f},
                                    {0.31f, 0.76f},
                                    {0.21f, 0.62f},
                                    {0.16f, 0.46f}}) -
                        0.01f;
    // An engraved line inside the rim.
    const float groove = std::abs(plate + 0.085f) - 0.022f;
    // plate is -0.085 on the groove's middle line, so depths from 0.063 to 0.107 are cut away and
    // the field further in stays solid.
    return Cut(plate, groove);
}

float Skull(Vec2 p) {
    const float head =
        SmoothUnion(Circle(p, {0.5f, 0.42f}, 0.3f), RoundBox(p, {0.5f, 0.7f}, {0.18f, 0.13f}, 0.06f), 0.05f);
    const float eyes = Union(Circle(p, {0.38f, 0.45f}, 0.085f), Circle(p, {0.62f, 0.45f}, 0.085f));
    const float nose = Polygon(p, {{0.5f, 0.56f}, {0.55f, 0.65f}, {0.45f, 0.65f}});
    // These gaps reach down to 0.85, past the jaw's edge at 0.83, so they open at the bottom and
    // split it into teeth.
    const float teeth = Union(RoundBox(p, {0.43f, 0.8f}, {0.014f, 0.05f}, 0.01f),
                              RoundBox(p, {0.57f, 0.8f}, {0.014f, 0.05f}, 0.01f));
    return Cut(Cut(Cut(head, eyes), nose), teeth);
}

float Snowflake(Vec2 p) {
    const Vec2 c{0.5f, 0.5f};
    float d = 1e9f;
    for (int arm = 0; arm < 6; ++arm) {
        // Turning the point by a further 60 degrees each pass lets one upright arm serve as six.
        const Vec2 q = Turn(p, c, 60.0f * static_cast<float>(arm));
        d = Union(d, Segment(q, c, {0.5f, 0.08f}, 0.04f));
        // Two twigs on each arm, pointing outwards.
        d = Union(d, Segment(q, {0.5f, 0.24f}, {0.38f, 0.14f}, 0.03f));
        d = Union(d, Segment(q, {0.5f, 0.24f}, {0.62f, 0.14f}, 0.03f));
    }
    return d;
}

float Sword(Vec2 p) {
    const Vec2 q = Turn(p, {0.5f, 0.5f}, -45);
    const float blade =
        Polygon(q, {{0.5f, 0.04f}, {0.565f, 0.15f}, {0.565f, 0.62f}, {0.435f, 0.62f}, {0.435f, 0.15f}});
    const float guard = Segment(q, {0.3f, 0.65f}, {0.7f, 0.65f}, 0.045f);
    const float grip = Segment(q, {0.5f, 0.66f}, {0.5f, 0.84f}, 0.04f);
    const float pommel = Circle(q, {0.5f, 0.9f}, 0.055f);
    return Union(Union(blade, guard), Union(grip, pommel));
}

float Bone(Vec2 p) {
    const Vec2 q = Turn(p, {0.5f, 0.5f}, 45);
    const float shaft = Segment(q, {0.26f, 0.5f}, {0.74f, 0.5f}, 0.07f);
    const float ends = Union(Union(Circle(q, {0.2f, 0.41f}, 0.1f), Circle(q, {0.2f, 0.59f}, 0.1f)),
                             Union(Circle(q, {0.8f, 0.41f}, 0.1f), Circle(q, {0.8f, 0.59f}, 0.1f)));
    return SmoothUnion(shaft, ends, 0.04f);
}

float Helmet(Vec2 p) {
    // The maximum with p.y - 0.62 keeps the part above that height, which gives the dome a flat
    // foot.
    const float dome = std::max(Circle(p, {0.5f, 0.52f}, 0.34f), p.y - 0.62f);
    const float cheeks = Union(RoundBox(p, {0.25f, 0.66f}, {0.085f, 0.16f}, 0.06f),
                               RoundBox(p, {0.75f, 0.66f}, {0.085f, 0.16f}, 0.06f));
    const float crest = RoundBox(p, {0.5f, 0.16f}, {0.05f, 0.1f}, 0.04f);
    const float body = Union(SmoothUnion(dome, cheeks, 0.03f), crest);
    const float slot = RoundBox(p, {0.5f, 0.52f}, {0.23f, 0.05f}, 0.03f);
    const float nose = Segment(p, {0.5f, 0.45f}, {0.5f, 0.7f}, 0.04f);
    // The nose guard is added after the slot is cut, so it bridges the opening; the maximum with
    // the circle holds it inside the dome's round outline.
    return Union(Cut(body, slot), std::max(nose, Circle(p, {0.5f, 0.52f}, 0.34f)));
}

float Star(Vec2 p) {
    std::array<Vec2, 10> v{};
    for (int i = 0; i < 10; ++i) {
        // Corner 0 is at -90 degrees, straight up at (0.5, 0.08), and even corners are the outer
        // ones. The lower points reach about 0.37 below the centre, so a centre at 0.54 evens out
        // the margins.
        const float a = (static_cast<float>(i) * 36.0f - 90.0f) * math::Deg2Rad;
        const float r = i % 2 == 0 ? 0.46f : 0.2f;
        v[static_cast<std::size_t>(i)] = {0.5f + r * std::cos(a), 0.54f + r * std::sin(a)};
    }
    return Polygon(p, {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]}) - 0.01f;
}

float Play(Vec2 p) {
    const float disc = Circle(p, {0.5f, 0.5f}, 0.46f);
    const float sign = Polygon(p, {{0.4f, 0.3f}, {0.73f, 0.5f}, {0.4f, 0.7f}}) - 0.03f;
    return Cut(disc, sign);
}

float Diamond(Vec2 p) {
    return Polygon(p, {{0.5f, 0.22f}, {0.78f, 0.5f}, {0.5f, 0.78f}, {0.22f, 0.5f}}) - 0.02f;
}

float Key(Vec2 p) {
    // The absolute value turns the disc into a ring from radius 0.09 to 0.21. Its hole ends at x
    // 0.37, short of the shaft's start at 0.4.
    const float bow = std::abs(Circle(p, {0.28f, 0.5f}, 0.15f)) - 0.06f;
    const float shaft = RoundBox(p, {0.62f, 0.5f}, {0.22f, 0.05f}, 0.02f);
    const float teeth = Union(RoundBox(p, {0.72f, 0.6f}, {0.035f, 0.08f}, 0.015f),
                              RoundBox(p, {0.81f, 0.58f}, {0.03f, 0.06f}, 0.015f));
    return Union(Union(bow, shaft), teeth);
}

float Brim(Vec2 p, float y, float halfWidth) {
    // With the radius equal to the half height the ends are half circles, and halfWidth includes
    // them.
    return RoundBox(p, {0.5f, y}, {halfWidth, 0.05f}, 0.05f);
}

// A party hat: a cone with a bobble on its tip.
float Cone(Vec2 p) {
    const float cone = Polygon(p, {{0.5f, 0.14f}, {0.76f, 0.8f}, {0.24f, 0.8f}}) - 0.02f;
    return Union(SmoothUnion(cone, Circle(p, {0.5f, 0.13f}, 0.08f), 0.03f), Brim(p, 0.82f, 0.3f));
}

// A cone whose tip bends over, on a wide brim.
float WizardHat(Vec2 p) {
    const float cone = Polygon(p, {{0.76f, 0.1f}, {0.66f, 0.78f}, {0.3f, 0.78f}, {0.5f, 0.34f}}) - 0.015f;
    return SmoothUnion(cone, Brim(p, 0.8f, 0.42f), 0.03f);
}

float TopHat(Vec2 p) {
    const float crown = RoundBox(p, {0.5f, 0.44f}, {0.2f, 0.26f}, 0.03f);
    // The band: a groove round the crown's foot.
    const float band = Segment(p, {0.26f, 0.6f}, {0.74f, 0.6f}, 0.018f);
    // The band runs past x 0.26 and 0.74, wider than the crown's 0.3 to 0.7, so the groove cuts
    // through to both sides.
    return Union(Cut(crown, band), Brim(p, 0.74f, 0.36f));
}

float Crown(Vec2 p) {
    const float points = Polygon(p, {{0.18f, 0.74f},
                                     {0.18f, 0.32f},
                                     {0.34f, 0.52f},
                                     {0.5f, 0.24f},
                                     {0.66f, 0.52f},
                                     {0.82f, 0.32f},
                                     {0.82f, 0.74f}});
    const float gems = Union(Union(Circle(p, {0.18f, 0.28f}, 0.055f), Circle(p, {0.5f, 0.2f}, 0.055f)),
                             Circle(p, {0.82f, 0.28f}, 0.055f));
    return Union(Union(points, gems), RoundBox(p, {0.5f, 0.76f}, {0.33f, 0.06f}, 0.03f));
}

float Cap(Vec2 p) {
    const float dome = std::max(Circle(p, {0.44f, 0.64f}, 0.3f), p.y - 0.64f);
    const float visor = RoundBox(p, {0.74f, 0.64f}, {0.2f, 0.045f}, 0.04f);
    return Union(Union(dome, visor), Circle(p, {0.44f, 0.33f}, 0.045f));
}

// Straight-alpha "over".
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};
Rgba Over(Rgba dst, const Color& src, float coverage) {
    const float sa = src.a * coverage;
    // Also keeps a above 0 for the division in mix.
    if (sa <= 0) return dst;
    // Coverage 0.5 of an opaque colour over a pixel of alpha 0.5 gives 0.5 + 0.5 * 0.5 = 0.75,
    // with the new colour weighted 0.5 / 0.75, or two thirds.
    const float a = sa + dst.a * (1 - sa);
    auto mix = [&](float s, float d) { return (s * sa + d * dst.a * (1 - sa)) / a; };
    return {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), a};
}

std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

struct Named {
    D drawing;
    std::string_view name;
};
// A new drawing needs a row here and a case in Distance. Without the row, Name answers "None" and
// FromName cannot find it.
constexpr Named Names[] = {
    {D::None, "None"},
    {D::Flame, "Flame"},
    {D::Bolt, "Bolt"},
    {D::Arrow, "Arrow"},
    {D::Drop, "Drop"},
    {D::Heart, "Heart"},
    {D::Shield, "Shield"},
    {D::Skull, "Skull"},
    {D::Snowflake, "Snowflake"},
    {D::Sword, "Sword"},
    {D::Bone, "Bone"},
    {D::Helmet, "Helmet"},
    {D::Star, "Star"},
    {D::Dot, "Dot"},
    {D::Diamond, "Diamond"},
    {D::Play, "Play"},
    {D::Key, "Key"},
    {D::Cone, "Cone"},
    {D::WizardHat, "WizardHat"},
    {D::TopHat, "TopHat"},
    {D::Crown, "Crown"},
    {D::Cap, "Cap"},
};

} // namespace

float ProceduralPicture::Distance(Drawing drawing, Vec2 p) {
    switch (drawing) {
    case D::None:
        return 1e9f;
    case D::Flame:
        return Flame(p);
    case D::Bolt:
        return Bolt(p);
    case D::Arrow:
        return Arrow(p);
    case D::Drop:
        return Drop(p);
    case D::Heart:
        return Heart(p);
    case D::Shield:
        return Shield(p);
    case D::Skull:
        return Skull(p);
    case D::Snowflake:
        return Snowflake(p);
    case D::Sword:
        return Sword(p);
    case D::Bone:
        return Bone(p);
    case D::Helmet:
        return Helmet(p);
    case D::Star:
        return Star(p);
    case D::Dot:
        return Circle(p, {0.5f, 0.5f}, 0.2f);
    case D::Diamond:
        return Diamond(p);
    case D::Play:
        return Play(p);
    case D::Key:
        return Key(p);
    case D::Cone:
        return Cone(p);
    case D::WizardHat:
        return WizardHat(p);
    case D::TopHat:
        return TopHat(p);
    case D::Crown:
        return Crown(p);
    case D::Cap:
        return Cap(p);
    }
    return 1e9f;
}

PngImage ProceduralPicture::Paint(const Recipe& recipe) {
    const int size = std::clamp(recipe.size, 4, 1024);
    PngImage image;
    image.width = image.height = size;
    image.rgba.resize(static_cast<std::size_t>(size) * size * 4);
    const float pixel = 1.0f / static_cast<float>(size);
    // The floor prevents a division by 0 where the point is scaled below.
    const float scale = std::max(recipe.inkScale, 0.05f);
    constexpr float Rim = 0.035f;        // the outline's width, in the unit square
    constexpr float FrameInset = 0.07f;  // the frame ring: its distance from the edge...
    constexpr float FrameWidth = 0.025f; // ...and its half width
    // Fully transparent pixels take the colour next to them, so filtering brings no fringe.
    const Color& bleed = recipe.outline.a > 0 ? recipe.outline : recipe.ink;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vec2 p{(static_cast<float>(x) + 0.5f) * pixel, (static_cast<float>(y) + 0.5f) * pixel};
            Rgba c{recipe.ground.r, recipe.ground.g, recipe.ground.b, recipe.ground.a};
            if (recipe.edge.a > 0) {
                // The edge layer fills what lies outside this box, so its coverage rises with the
                // distance. edgeWidth 0.1 gives a half size of 0.4, and the radius is capped at
                // the half size, as RoundBox needs.
                const float inner = std::clamp(0.5f - recipe.edgeWidth, 0.05f, 0.5f);
                const float outside = RoundBox(p, {0.5f, 0.5f}, Vec2(inner), std::min(0.12f, inner));
                c = Over(c, recipe.edge, std::clamp(0.5f + outside / pixel, 0.0f, 1.0f));
            }
            if (recipe.frame.a > 0) {
                // The absolute distance makes a ring along the box's outline, here from 0.045 to
                // 0.095 in from the picture's sides.
                const float edge = RoundBox(p, {0.5f, 0.5f}, Vec2(0.5f - FrameInset), 0.08f);
                c = Over(c, recipe.frame,
                         std::clamp(0.5f - (std::abs(edge) - FrameWidth) / pixel, 0.0f, 1.0f));
            }
            if (recipe.drawing != D::None) {
                // Resizes the drawing about the centre: at scale 0.5 a pixel at 0.75 samples 1.0,
                // so the drawing halves. The distance is multiplied back so that Rim and the
                // one-pixel soft edge keep their width at any scale.
                const Vec2 q = Vec2(0.5f) + (p - Vec2(0.5f)) / scale;
                const float d = Distance(recipe.drawing, q) * scale;
                // The outline is the whole drawing grown by Rim, so it goes down first; ink that
                // is not opaque lets it show through.
                if (recipe.outline.a > 0)
                    c = Over(c, recipe.outline, std::clamp(0.5f - (d - Rim) / pixel, 0.0f, 1.0f));
                // Coverage falls from 1 to 0 across one pixel: at size 64 a distance of 0 gives
                // 0.5, and 1/128 or more outside gives 0.
                c = Over(c, recipe.ink, std::clamp(0.5f - d / pixel, 0.0f, 1.0f));
            }
            // Must follow the last layer, since it replaces the colour of what is still empty.
            if (c.a <= 0) c = {bleed.r, bleed.g, bleed.b, 0};
            std::uint8_t* out = &image.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            out[0] = Byte(c.r);
            out[1] = Byte(c.g);
            out[2] = Byte(c.b);
            out[3] = Byte(c.a);
        }
    }
    return image;
}

std::string_view ProceduralPicture::Name(Drawing drawing) {
    for (const Named& n : Names)
        if (n.drawing == drawing) return n.name;
    return "None";
}

std::optional<ProceduralPicture::Drawing> ProceduralPicture::FromName(std::string_view name) {
    // The match is exact, case included. "None" is a valid name, distinct from an unknown one,
    // which gives nullopt.
    for (const Named& n : Names)
        if (n.name == name) return n.drawing;
    return std::nullopt;
}

} // namespace ps
