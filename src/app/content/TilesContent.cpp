#include "app/content/TilesContent.h"

#include "app/content/ContentValues.h"
#include "platform/content/ContentReader.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace ps {
namespace {

using EffectClass = TilesContent::EffectClass;
using Shape = TilesContent::Shape;

constexpr std::array<ContentReader::Choice<EffectClass>, 4> ClassChoices{{
    {"NoEffect_Tile", EffectClass::NoEffect_Tile},
    {"Heal_Tile", EffectClass::Heal_Tile},
    {"Shield_Tile", EffectClass::Shield_Tile},
    {"Bones_Tile", EffectClass::Bones_Tile},
}};

constexpr std::array<ContentReader::Choice<Shape>, 6> ShapeChoices{{
    {"Box", Shape::Box},
    {"Sphere", Shape::Sphere},
    {"Cylinder", Shape::Cylinder},
    {"Cone", Shape::Cone},
    {"Capsule", Shape::Capsule},
    {"Torus", Shape::Torus},
}};

TilesContent::Burst ReadBurst(ContentReader r, const TilesContent::Burst& fallback) {
    TilesContent::Burst b = fallback;
    b.color = ContentValues::RequiredColor(r, "/color");
    b.count = r.Int("/count", b.count, {.min = 1, .max = 200});
    b.size = r.Float("/size", b.size, {.min = 0.01, .max = 5});
    b.speed = r.Float("/speed", b.speed, {.min = 0, .max = 50});
    b.lifetime = r.Float("/lifetime", b.lifetime, {.min = 0.05, .max = 10});
    return b;
}

TilesContent::Effect ReadEffect(ContentReader r, bool blank) {
    TilesContent::Effect e;
    e.type = blank ? typeTiles::NoEffect : r.RequiredEnum<typeTiles>("/type", ContentValues::TileChoices());
    const auto own = TilesContent::OwnClassOf(e.type);
    if (r.Has("/class")) {
        e.effectClass = r.RequiredEnum<EffectClass>("/class", ClassChoices);
    } else if (own) {
        e.effectClass = *own;
    } else if (r.Has("/type")) {
        // Kinds whose own effect is still to come (projectiles, poison, units) and Ice, which
        // has none: the content says which of the game's effects the kind plays.
        r.Expected("/class", fmt::format("the effect class that {} plays (one of NoEffect_Tile, Heal_Tile, "
                                         "Shield_Tile, Bones_Tile): the game has no effect of its own for it",
                                         EnumName(e.type)));
    }
    if (blank && e.effectClass != EffectClass::NoEffect_Tile) r.Expected("/class", "\"NoEffect_Tile\"");

    e.target = r.RequiredEnum<TargetType>("/target", ContentValues::TargetChoices());
    if (r.Has("/target") && e.target == TargetType::None)
        r.Expected("/target",
                   "one of Own, Opponent, Both (None acts on nobody and logs \"NO Target\" every time)");
    e.matEffect = ContentValues::RequiredColor(r, "/matEffect");
    e.matEffectBorder = ContentValues::ReadColor(r, "/matEffectBorder", e.matEffect);
    ContentReader emblem = r.RequiredObject("/modelEffect");
    e.modelEffect.shape = emblem.RequiredEnum<Shape>("/shape", ShapeChoices);
    e.modelEffect.color = ContentValues::RequiredColor(emblem, "/color");
    e.modelEffect.size = emblem.Float("/size", e.modelEffect.size, {.min = 0.05, .max = 2});
    e.spriteEffect = r.String("/spriteEffect", "");

    // The four effects the game has land their change during the activation itself.
    e.directDMG = r.Bool("/directDMG", true);
    if (r.Has("/directDMG") && !e.directDMG)
        r.Expected("/directDMG", fmt::format("true: a {} changes life during its activation",
                                             TilesContent::ClassName(e.effectClass)));

    switch (e.effectClass) {
    case EffectClass::Heal_Tile:
        e.amountToEdit = r.RequiredInt("/amountToEdit", {.min = 1, .max = 100000});
        e.burst = ReadBurst(r.RequiredObject("/healParticules"), e.burst);
        break;
    case EffectClass::Bones_Tile:
        e.amountToEdit = r.RequiredInt("/amountToEdit", {.min = -100000, .max = -1});
        e.burst = ReadBurst(r.RequiredObject("/effectDmg"), e.burst);
        break;
    case EffectClass::Shield_Tile: {
        e.amountToEdit = r.Int("/amountToEdit", 0);
        ContentReader bubble = r.RequiredObject("/shield");
        e.shieldColor = ContentValues::RequiredColor(bubble, "/color");
        e.shieldRadius = bubble.Float("/radius", e.shieldRadius, {.min = 0.2, .max = 10});
        break;
    }
    case EffectClass::NoEffect_Tile:
        e.amountToEdit = r.Int("/amountToEdit", 0);
        break;
    }
    return e;
}

} // namespace

TilesContent TilesContent::Read(ContentReader& r) {
    TilesContent t;
    const std::vector<ContentReader> entries = r.RequiredItems("/listTiles", {.min = 1, .max = 64});
    for (std::size_t i = 0; i < entries.size(); ++i) {
        ContentReader entry = entries[i];
        Entry e;
        e.RatioRarety = entry.RequiredInt("/RatioRarety", {.min = 0, .max = 1000});
        e.scriptEffect = ReadEffect(entry.RequiredObject("/scriptEffect"), false);
        const bool repeated = std::any_of(t.listTiles.begin(), t.listTiles.end(), [&](const Entry& before) {
            return before.scriptEffect.type == e.scriptEffect.type;
        });
        if (repeated && entry.Has("/scriptEffect/type"))
            entry.Expected("/scriptEffect/type",
                           fmt::format("a kind not offered before ({} is already in the catalogue)",
                                       EnumName(e.scriptEffect.type)));
        t.listTiles.push_back(std::move(e));
    }
    t.tileNoEffect = ReadEffect(r.RequiredObject("/tileNoEffect"), true);
    for (ContentReader kind : r.Items("/avoidTiles"))
        t.avoidTiles.push_back(kind.RequiredEnum<typeTiles>("", ContentValues::TileChoices()));
    t.matBackPlayer = ContentValues::RequiredColor(r, "/matBackPlayer");
    t.matBackOpponent = ContentValues::RequiredColor(r, "/matBackOpponent");
    t.returnTilePlayer = ReadBurst(r.RequiredObject("/returnTilePlayer"), t.returnTilePlayer);
    t.returnTileOpponent = ReadBurst(r.RequiredObject("/returnTileOpponent"), t.returnTileOpponent);
    return t;
}

std::string_view TilesContent::ClassName(EffectClass effectClass) {
    for (const auto& choice : ClassChoices)
        if (choice.value == effectClass) return choice.name;
    return "Unknown";
}

std::optional<TilesContent::EffectClass> TilesContent::OwnClassOf(typeTiles type) {
    switch (type) {
    case typeTiles::NoEffect:
        return EffectClass::NoEffect_Tile;
    case typeTiles::Heal:
        return EffectClass::Heal_Tile;
    case typeTiles::Shield:
        return EffectClass::Shield_Tile;
    case typeTiles::Bones:
        return EffectClass::Bones_Tile;
    default:
        return std::nullopt;
    }
}

std::vector<typeTiles> TilesContent::KindsOffered() const {
    std::vector<typeTiles> kinds;
    for (const Entry& e : listTiles) {
        const typeTiles k = e.scriptEffect.type;
        if (std::find(avoidTiles.begin(), avoidTiles.end(), k) != avoidTiles.end()) continue;
        if (std::find(kinds.begin(), kinds.end(), k) != kinds.end()) continue;
        kinds.push_back(k);
    }
    return kinds;
}

std::int32_t TilesContent::WeightOf(typeTiles type) const {
    for (const Entry& e : listTiles)
        if (e.scriptEffect.type == type) return e.RatioRarety;
    return 0;
}

} // namespace ps
