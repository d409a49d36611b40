/*
 * Reads the particle bursts and emblems of kind templates and holds the table of shape names,
 * which ReadEmblem and the callers of ShapeChoices share.
 */
#include "app/content/KindContent.h"

#include <array>

namespace ps {
namespace {

using Shape = TilesContent::Shape;

constexpr std::array<ContentReader::Choice<Shape>, 6> Shapes{{
    {"Box", Shape::Box},
    {"Sphere", Shape::Sphere},
    {"Cylinder", Shape::Cylinder},
    {"Cone", Shape::Cone},
    {"Capsule", Shape::Capsule},
    {"Torus", Shape::Torus},
}};

} // namespace

std::span<const ContentReader::Choice<TilesContent::Shape>> KindContent::ShapeChoices() {
    // The span stays valid because the table has static storage.
    return Shapes;
}

TilesContent::Burst KindContent::ReadBurst(ContentReader r, const TilesContent::Burst& fallback) {
    TilesContent::Burst b = fallback;
    // Required even when the fallback carries a colour; the fields below start from the copied
    // fallback and keep its values where the content gives none.
    b.color = ContentValues::RequiredColor(r, "/color");
    b.count = r.Int("/count", b.count, {.min = 1, .max = 200});
    b.size = r.Float("/size", b.size, {.min = 0.01, .max = 5});
    b.speed = r.Float("/speed", b.speed, {.min = 0, .max = 50});
    b.lifetime = r.Float("/lifetime", b.lifetime, {.min = 0.05, .max = 10});
    return b;
}

TilesContent::Emblem KindContent::ReadEmblem(ContentReader r) {
    TilesContent::Emblem e;
    e.shape = r.RequiredEnum<Shape>("/shape", Shapes);
    e.color = ContentValues::RequiredColor(r, "/color");
    e.size = r.Float("/size", e.size, {.min = 0.05, .max = 2});
    return e;
}

} // namespace ps
