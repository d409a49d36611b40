/*
 * Reads the tile templates with their weights and effects, the blank tile, the kinds to avoid and
 * the colours and bursts of the two sides. Each template goes through ReadEffect, where the kind
 * leads to an effect class and the class decides which further keys are read and within what
 * limits. The list keeps its order and its repeats; KindsOffered and WeightOf settle repeats
 * afterwards by taking the first match, so both agree on which template counts.
 */
#include "app/content/TilesContent.h"

#include "app/content/ContentValues.h"
#include "app/content/KindContent.h"
#include "platform/content/ContentReader.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace ps {
namespace {

using EffectClass = TilesContent::EffectClass;
// Serves both ways: from name to class when reading, and from class to name in ClassName. A new
// class needs a row here as well as a case in ReadEffect.
constexpr std::array<ContentReader::Choice<EffectClass>, 4> ClassChoices{{
    {"NoEffect_Tile", EffectClass::NoEffect_Tile},
    {"Heal_Tile", EffectClass::Heal_Tile},
    {"Shield_Tile", EffectClass::Shield_Tile},
    {"Bones_Tile", EffectClass::Bones_Tile},
}};

// With blank set, the kind is fixed to NoEffect without reading "/type", and any class but
// NoEffect_Tile is reported. The class must be settled before the life change and the switch
// below, which depend on it.
TilesContent::Effect ReadEffect(ContentReader r, bool blank) {
    TilesContent::Effect e;
    e.type = blank ? typeTiles::NoEffect : r.RequiredEnum<typeTiles>("/type", ContentValues::TileChoices());
    // Kinds whose own effect is still to come (projectiles, poison, units) and Ice, which has
    // none: the content says which of the game's effects the kind plays.
    e.effectClass = KindContent::ReadClass<EffectClass>(r, e.type, TilesContent::OwnClassOf(e.type),
                                                        e.effectClass, ClassChoices, "");
    if (blank && e.effectClass != EffectClass::NoEffect_Tile) r.Expected("/class", "\"NoEffect_Tile\"");

    KindContent::ReadLooks(r, e, "acts on nobody and logs \"NO Target\" every time");

    // The four effects the game has land their change during the activation itself.
    e.directDMG = r.Bool("/directDMG", true);
    // Leaving the key out gives true and is fine; writing false is reported, with the class named
    // in the message.
    if (r.Has("/directDMG") && !e.directDMG)
        r.Expected("/directDMG", fmt::format("true: a {} changes life during its activation",
                                             TilesContent::ClassName(e.effectClass)));

    // Goes by class and not by kind, so a kind that borrows Bones_Tile must supply the same keys
    // as Bones itself.
    switch (e.effectClass) {
    case EffectClass::Heal_Tile:
        // The sign carries the direction: a heal of 20 is written 20, and Bones_Tile below takes
        // 20 as -20. Zero is refused for both, as it would change nothing.
        e.amountToEdit = r.RequiredInt("/amountToEdit", {.min = 1, .max = 100000});
        e.burst = KindContent::ReadBurst(r.RequiredObject("/healParticules"), e.burst);
        break;
    case EffectClass::Bones_Tile:
        e.amountToEdit = r.RequiredInt("/amountToEdit", {.min = -100000, .max = -1});
        e.burst = KindContent::ReadBurst(r.RequiredObject("/effectDmg"), e.burst);
        break;
    case EffectClass::Shield_Tile: {
        // Optional and without limits here, as in the no-effect case; what a shield must have is
        // its bubble.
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
        // A weight of 0 is accepted, and the kind still appears in KindsOffered.
        e.RatioRarety = entry.RequiredInt("/RatioRarety", {.min = 0, .max = 1000});
        e.scriptEffect = ReadEffect(entry.RequiredObject("/scriptEffect"), false);
        // A kind offered twice keeps its first template (SceneContent warns of it).
        t.listTiles.push_back(std::move(e));
    }
    // Read apart from the list, so the blank tile has no weight and takes no place among the
    // templates.
    t.tileNoEffect = ReadEffect(r.RequiredObject("/tileNoEffect"), true);
    for (ContentReader kind : r.Items("/avoidTiles"))
        t.avoidTiles.push_back(kind.RequiredEnum<typeTiles>("", ContentValues::TileChoices()));
    t.matBackPlayer = ContentValues::RequiredColor(r, "/matBackPlayer");
    t.matBackOpponent = ContentValues::RequiredColor(r, "/matBackOpponent");
    t.returnTilePlayer = KindContent::ReadBurst(r.RequiredObject("/returnTilePlayer"), t.returnTilePlayer);
    t.returnTileOpponent =
        KindContent::ReadBurst(r.RequiredObject("/returnTileOpponent"), t.returnTileOpponent);
    return t;
}

// The view points at a string literal, so it stays valid for the whole run.
std::string_view TilesContent::ClassName(EffectClass effectClass) {
    for (const auto& choice : ClassChoices)
        if (choice.value == effectClass) return choice.name;
    return "Unknown";
}

// No value means the kind has no class of its own, and ReadEffect passes that on to the class
// reading. A kind given its own effect later needs a case here.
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

// Gives each kind once, in list order, without the avoided ones. Heal, Bones, Heal, Shield with
// Shield avoided gives Heal, Bones.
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

// With Heal listed at 5 and again at 9 the answer is 5. A result of 0 can mean a weight of 0 or a
// kind not listed, and avoided kinds still give their weight, so use KindsOffered to learn what
// takes part.
std::int32_t TilesContent::WeightOf(typeTiles type) const {
    for (const Entry& e : listTiles)
        if (e.scriptEffect.type == type) return e.RatioRarety;
    return 0;
}

} // namespace ps
