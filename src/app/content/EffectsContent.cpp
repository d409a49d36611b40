#include "app/content/EffectsContent.h"

#include "app/content/ContentValues.h"
#include "platform/content/ContentDocument.h"
#include "platform/content/ContentReader.h"
#include "platform/content/ContentSchema.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace ps {
namespace {

using EffectClass = EffectsContent::EffectClass;
using Shape = TilesContent::Shape;

const bool registered = (EffectsContent::RegisterSchema(), true);

constexpr std::array<ContentReader::Choice<EffectClass>, 5> ClassChoices{{
    {"Fire_Tile", EffectClass::Fire_Tile},
    {"Electric_Tile", EffectClass::Electric_Tile},
    {"Arrow_Tile", EffectClass::Arrow_Tile},
    {"Poison_Tile", EffectClass::Poison_Tile},
    {"Spawn_Tile", EffectClass::Spawn_Tile},
}};

constexpr std::array<ContentReader::Choice<Shape>, 6> ShapeChoices{{
    {"Box", Shape::Box},
    {"Sphere", Shape::Sphere},
    {"Cylinder", Shape::Cylinder},
    {"Cone", Shape::Cone},
    {"Capsule", Shape::Capsule},
    {"Torus", Shape::Torus},
}};

TilesContent::Burst ReadBurst(ContentReader r) {
    TilesContent::Burst b;
    b.color = ContentValues::RequiredColor(r, "/color");
    b.count = r.Int("/count", b.count, {.min = 1, .max = 200});
    b.size = r.Float("/size", b.size, {.min = 0.01, .max = 5});
    b.speed = r.Float("/speed", b.speed, {.min = 0, .max = 50});
    b.lifetime = r.Float("/lifetime", b.lifetime, {.min = 0.05, .max = 10});
    return b;
}

EffectsContent::Projectile ReadProjectile(ContentReader r) {
    EffectsContent::Projectile p;
    p.shape = r.Enum<Shape>("/shape", p.shape, ShapeChoices);
    p.color = ContentValues::RequiredColor(r, "/color");
    p.size = r.Float("/size", p.size, {.min = 0.05, .max = 3});
    p.trailRate = r.Float("/trailRate", p.trailRate, {.min = 0, .max = 500});
    p.trailColor = ContentValues::ReadColor(r, "/trailColor", p.color);
    p.trailSize = r.Float("/trailSize", p.trailSize, {.min = 0.01, .max = 3});
    p.trailLifetime = r.Float("/trailLifetime", p.trailLifetime, {.min = 0.05, .max = 5});
    return p;
}

EffectsContent::Cloud ReadCloud(ContentReader r) {
    EffectsContent::Cloud c;
    c.color = ContentValues::RequiredColor(r, "/color");
    c.radius = r.Float("/radius", c.radius, {.min = 0.1, .max = 10});
    c.rate = r.Float("/rate", c.rate, {.min = 1, .max = 200});
    c.size = r.Float("/size", c.size, {.min = 0.01, .max = 5});
    c.lifetime = r.Float("/lifetime", c.lifetime, {.min = 0.1, .max = 10});
    return c;
}

EffectsContent::UnitLook ReadUnit(ContentReader r) {
    EffectsContent::UnitLook u;
    u.speedCharacter = r.RequiredFloat("/speedCharacter", {.min = 0.1, .max = 50});
    u.height = r.Float("/height", u.height, {.min = 0.1, .max = 5});
    u.width = r.Float("/width", u.width, {.min = 0.05, .max = 3});
    u.headColor = ContentValues::ReadColor(r, "/headColor", u.headColor);
    u.spawnPlayer = ReadBurst(r.RequiredObject("/spawnPlayer"));
    u.spawnOpponent = ReadBurst(r.RequiredObject("/spawnOpponent"));
    u.dieEffect = ReadBurst(r.RequiredObject("/dieEffect"));
    return u;
}

// The content keys of a class's flying object and impact burst, by the class's field names.
struct ProjectileKeys {
    const char* projectile;
    const char* impact;
};

ProjectileKeys KeysOf(EffectClass c) {
    switch (c) {
    case EffectClass::Fire_Tile:
        return {"/fireBall", "/effectparticules"};
    case EffectClass::Electric_Tile:
        return {"/electricBall", "/effectparticules"};
    case EffectClass::Arrow_Tile:
        return {"/arrow", "/effectDmg"};
    case EffectClass::Poison_Tile:
        return {"/poisonBall", "/poisonEffectImpact"};
    case EffectClass::Spawn_Tile:
        break;
    }
    return {nullptr, nullptr};
}

EffectsContent::Kind ReadKind(ContentReader r) {
    EffectsContent::Kind k;
    k.type = r.RequiredEnum<typeTiles>("/type", ContentValues::TileChoices());
    const auto own = EffectsContent::OwnClassOf(k.type);
    if (r.Has("/class")) {
        k.effectClass = r.RequiredEnum<EffectClass>("/class", ClassChoices);
    } else if (own) {
        k.effectClass = *own;
    } else if (r.Has("/type")) {
        r.Expected("/class",
                   fmt::format("the effect class that {} plays (one of Fire_Tile, Electric_Tile, "
                               "Arrow_Tile, Poison_Tile, Spawn_Tile): the game has no effect of its own "
                               "for it here",
                               EnumName(k.type)));
    }
    k.RatioRarety = r.RequiredInt("/RatioRarety", {.min = 0, .max = 1000});

    k.target = r.RequiredEnum<TargetType>("/target", ContentValues::TargetChoices());
    if (r.Has("/target") && k.target == TargetType::None)
        r.Expected("/target",
                   "one of Own, Opponent, Both (None throws and summons nothing and logs \"NO Target\")");
    k.matEffect = ContentValues::RequiredColor(r, "/matEffect");
    k.matEffectBorder = ContentValues::ReadColor(r, "/matEffectBorder", k.matEffect);
    ContentReader emblem = r.RequiredObject("/modelEffect");
    k.modelEffect.shape = emblem.RequiredEnum<Shape>("/shape", ShapeChoices);
    k.modelEffect.color = ContentValues::RequiredColor(emblem, "/color");
    k.modelEffect.size = emblem.Float("/size", k.modelEffect.size, {.min = 0.05, .max = 2});
    k.spriteEffect = r.String("/spriteEffect", "");

    // A shot or a walk lands after the activation: the board must foresee it (false). A poison
    // landing takes no life, so there is nothing to foresee and the board looks at life (true).
    const bool poison = k.effectClass == EffectClass::Poison_Tile;
    k.directDMG = r.Bool("/directDMG", poison);
    if (r.Has("/directDMG") && k.directDMG != poison)
        r.Expected(
            "/directDMG",
            poison ? std::string("true: a poison landing takes no life, so the board has no blow to foresee")
                   : fmt::format("false: a {} changes life after its activation, and the board foresees a "
                                 "fatal blow only for such kinds",
                                 EffectsContent::ClassName(k.effectClass)));

    if (poison) {
        // The victim loses the amount at each of its poisoned turns: only a positive one takes life.
        k.amountToEdit = r.RequiredInt("/amountToEdit", {.min = 1, .max = 100000});
        k.turnPoison = r.RequiredInt("/turnPoison", {.min = 1, .max = 100});
        k.poisonEffect = ReadCloud(r.RequiredObject("/poisonEffect"));
    } else {
        k.amountToEdit = r.RequiredInt("/amountToEdit", {.min = -100000, .max = -1});
    }

    if (k.effectClass == EffectClass::Spawn_Tile) {
        k.unitToSpawn = ReadUnit(r.RequiredObject("/unitToSpawn"));
    } else {
        const ProjectileKeys keys = KeysOf(k.effectClass);
        k.travelSpeed = r.Float("/travelSpeed", k.travelSpeed, {.min = 0.05, .max = 30});
        k.projectile = ReadProjectile(r.RequiredObject(keys.projectile));
        k.impact = ReadBurst(r.RequiredObject(keys.impact));
    }
    return k;
}

} // namespace

EffectsContent EffectsContent::Read(ContentReader& r) {
    (void)registered;
    EffectsContent c;
    // Without the file the match offers only the kinds of tiles.json.
    const std::vector<ContentReader> entries = r.Items("/kinds", {.max = 64});
    for (ContentReader entry : entries) {
        Kind k = ReadKind(entry);
        if (c.Find(k.type) && entry.Has("/type"))
            entry.Expected("/type", fmt::format("a kind not given before ({} already has its template here)",
                                                EnumName(k.type)));
        c.kinds.push_back(std::move(k));
    }
    return c;
}

void EffectsContent::RegisterSchema() {
    static const bool once =
        ContentSchema::Register(ContentDocument::SectionNameOf(FileName), [](ContentReader& r) { Read(r); });
    (void)once;
}

std::string_view EffectsContent::ClassName(EffectClass effectClass) {
    for (const auto& choice : ClassChoices)
        if (choice.value == effectClass) return choice.name;
    return "Unknown";
}

std::optional<EffectsContent::EffectClass> EffectsContent::OwnClassOf(typeTiles type) {
    switch (type) {
    case typeTiles::Fire:
        return EffectClass::Fire_Tile;
    case typeTiles::Electric:
        return EffectClass::Electric_Tile;
    case typeTiles::Arrow:
        return EffectClass::Arrow_Tile;
    case typeTiles::Poison:
        return EffectClass::Poison_Tile;
    case typeTiles::Unit_1:
    case typeTiles::Unit_2:
        return EffectClass::Spawn_Tile;
    default:
        return std::nullopt;
    }
}

const EffectsContent::Kind* EffectsContent::Find(typeTiles type) const {
    auto it = std::find_if(kinds.begin(), kinds.end(), [type](const Kind& k) { return k.type == type; });
    return it == kinds.end() ? nullptr : &*it;
}

} // namespace ps
