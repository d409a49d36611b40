/*
 * Builds the templates of the effect kinds from the content, one per entry of the kinds list. Each
 * entry first settles its tile type and effect class, and the class then decides which further
 * keys are read: a unit to summon, or a flying object with its impact burst, plus a cloud and a
 * turn count for poison. Problems are left in the reader while reading goes on to the end. The
 * same read serves as the schema check, registered once, and the class table gives the names both
 * for reading and for messages.
 */
#include "app/content/EffectsContent.h"

#include "app/content/ContentValues.h"
#include "app/content/KindContent.h"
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

// The comma expression runs the registration while the program's statics are initialised and
// leaves true as the value.
const bool registered = (EffectsContent::RegisterSchema(), true);

// One table for both directions: ReadKind turns content names into classes with it, and ClassName
// turns classes back into names. A new class needs its row here, or its messages say "Unknown".
constexpr std::array<ContentReader::Choice<EffectClass>, 5> ClassChoices{{
    {"Fire_Tile", EffectClass::Fire_Tile},
    {"Electric_Tile", EffectClass::Electric_Tile},
    {"Arrow_Tile", EffectClass::Arrow_Tile},
    {"Poison_Tile", EffectClass::Poison_Tile},
    {"Spawn_Tile", EffectClass::Spawn_Tile},
}};

// The body colour has to be read before the trail's, since it is the trail's fallback: a red ball
// with no trailColor leaves a red trail, not the white of the struct's default.
EffectsContent::Projectile ReadProjectile(ContentReader r) {
    EffectsContent::Projectile p;
    p.shape = r.Enum<Shape>("/shape", p.shape, KindContent::ShapeChoices());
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

// The walking speed and the three bursts are asked for as required, while the body's measures and
// head colour fall back to the struct's defaults.
EffectsContent::UnitLook ReadUnit(ContentReader r) {
    EffectsContent::UnitLook u;
    u.speedCharacter = r.RequiredFloat("/speedCharacter", {.min = 0.1, .max = 50});
    u.height = r.Float("/height", u.height, {.min = 0.1, .max = 5});
    u.width = r.Float("/width", u.width, {.min = 0.05, .max = 3});
    u.headColor = ContentValues::ReadColor(r, "/headColor", u.headColor);
    u.spawnPlayer = KindContent::ReadBurst(r.RequiredObject("/spawnPlayer"));
    u.spawnOpponent = KindContent::ReadBurst(r.RequiredObject("/spawnOpponent"));
    u.dieEffect = KindContent::ReadBurst(r.RequiredObject("/dieEffect"));
    return u;
}

// The content keys of a class's flying object and impact burst, by the class's field names.
struct ProjectileKeys {
    const char* projectile;
    const char* impact;
};

// Two classes share the impact key "/effectparticules" but differ in the projectile's. Spawn_Tile
// has neither and gets null pointers, so a caller must rule that class out first, as ReadKind
// does.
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
    // The type must be read by now: it selects the class the kind plays by default, and a type
    // without one passes an empty optional.
    k.effectClass = KindContent::ReadClass<EffectClass>(r, k.type, EffectsContent::OwnClassOf(k.type),
                                                        k.effectClass, ClassChoices, " here");
    k.RatioRarety = r.RequiredInt("/RatioRarety", {.min = 0, .max = 1000});

    KindContent::ReadLooks(r, k, "throws and summons nothing and logs \"NO Target\"");

    // A shot or a walk lands after the activation: the board must foresee it (false). A poison
    // landing takes no life, so there is nothing to foresee and the board looks at life (true).
    const bool poison = k.effectClass == EffectClass::Poison_Tile;
    // The fallback is the value the class needs, so content may leave the key out. Only a key that
    // is present and disagrees is reported: an Arrow_Tile entry with true compares true against
    // false and gets the message naming its class.
    k.directDMG = r.Bool("/directDMG", poison);
    if (r.Has("/directDMG") && k.directDMG != poison)
        r.Expected(
            "/directDMG",
            poison ? std::string("true: a poison landing takes no life, so the board has no blow to foresee")
                   : fmt::format("false: a {} changes life after its activation, and the board foresees a "
                                 "fatal blow only for such kinds",
                                 EffectsContent::ClassName(k.effectClass)));

    // The sign of the amount depends on the class: poison counts the life taken as a positive
    // number, the other classes write the change to life itself, so -5 takes five. Zero is outside
    // both ranges.
    if (poison) {
        // The victim loses the amount at each of its poisoned turns: only a positive one takes life.
        k.amountToEdit = r.RequiredInt("/amountToEdit", {.min = 1, .max = 100000});
        k.turnPoison = r.RequiredInt("/turnPoison", {.min = 1, .max = 100});
        k.poisonEffect = ReadCloud(r.RequiredObject("/poisonEffect"));
    } else {
        k.amountToEdit = r.RequiredInt("/amountToEdit", {.min = -100000, .max = -1});
    }

    // A summoning kind has no flying object, so its travelSpeed, projectile and impact keep their
    // defaults. This branch also keeps the null keys of KeysOf from reaching the reader.
    if (k.effectClass == EffectClass::Spawn_Tile) {
        k.unitToSpawn = ReadUnit(r.RequiredObject("/unitToSpawn"));
    } else {
        const ProjectileKeys keys = KeysOf(k.effectClass);
        k.travelSpeed = r.Float("/travelSpeed", k.travelSpeed, {.min = 0.05, .max = 30});
        k.projectile = ReadProjectile(r.RequiredObject(keys.projectile));
        k.impact = KindContent::ReadBurst(r.RequiredObject(keys.impact));
    }
    return k;
}

} // namespace

EffectsContent EffectsContent::Read(ContentReader& r) {
    (void)registered;
    EffectsContent c;
    // Without the file the match offers only the kinds of tiles.json.
    const std::vector<ContentReader> entries = r.Items("/kinds", {.max = 64});
    for (const ContentReader& entry : entries) {
        // A kind given twice keeps its first template (SceneContent warns of it).
        c.kinds.push_back(ReadKind(entry));
    }
    return c;
}

// The function's own static makes repeated calls harmless: the first call registers, later ones do
// nothing. It can therefore also be called from another file's static initialisation, whichever
// runs first.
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

// Both unit types share one class, so this mapping cannot be reversed. A type that reaches the
// default has no class of its own, and the empty result tells that apart from a real class.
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
    // Entries stay in content order, so the first match is the first template given. The pointer
    // leads into the kinds vector and lasts only while that vector is alive and unchanged.
    auto it = std::find_if(kinds.begin(), kinds.end(), [type](const Kind& k) { return k.type == type; });
    return it == kinds.end() ? nullptr : &*it;
}

} // namespace ps
