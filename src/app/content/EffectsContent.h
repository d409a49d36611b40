#pragma once
// effects.json: the templates of the kinds whose effect lands later (fire, lightning, arrows,
// poison, the two unit kinds) and of the ice kind, each with its rarity weight for the
// catalogue. Keys are the effect classes' field names (fireBall, effectparticules, travelSpeed,
// unitToSpawn, ...); the common ones are those of every effect (target, amountToEdit, looks).
//
// Ice has no effect class of its own: the content says which class it plays (an ice shard on
// the arrows' class, pointing along its arc).
#include "app/content/TilesContent.h"
#include "effects/TargetType.h"
#include "effects/Unit.h"
#include "match/typeTiles.h"
#include "platform/core/MathTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ps {

class ContentReader;

struct EffectsContent {
    static constexpr std::string_view FileName = "effects.json";
    static constexpr std::string_view Section = "effects";

    enum class EffectClass { Fire_Tile, Electric_Tile, Arrow_Tile, Poison_Tile, Spawn_Tile };

    // A flying ball, arrow or shard: a small solid with a trail of particles.
    struct Projectile {
        TilesContent::Shape shape = TilesContent::Shape::Sphere;
        Color color = Color::White();
        float size = 0.35f;
        // Trail particles per second, their colour, size and life.
        float trailRate = 40;
        Color trailColor = Color::White();
        float trailSize = 0.2f;
        float trailLifetime = 0.35f;
    };

    // The lasting cloud over a poisoned tower.
    struct Cloud {
        Color color = Color::Hex(0x7BC950);
        float radius = 1.2f;
        float rate = 12;
        float size = 0.45f;
        float lifetime = 1.2f;
    };

    // The unit a unit kind summons.
    // The unit's own value is its settings (set on it whole); the rest builds it.
    struct UnitLook : UnitSettings {
        float height = 0.7f; // body height; the trigger volume is as tall
        float width = 0.35f; // body width; the trigger volume's radius is half of it plus a margin
        Color headColor = Color::Hex(0xF1D3B3);
        TilesContent::Burst spawnPlayer;
        TilesContent::Burst spawnOpponent;
        TilesContent::Burst dieEffect;
    };

    struct Kind {
        EffectClass effectClass = EffectClass::Fire_Tile;
        typeTiles type = typeTiles::Fire;
        std::int32_t RatioRarety = 0;
        TargetType target = TargetType::Opponent;
        Color matEffect = Color::White();
        Color matEffectBorder = Color::White();
        TilesContent::Emblem modelEffect;
        std::string spriteEffect;
        bool directDMG = false;
        std::int32_t amountToEdit = 0;
        float travelSpeed = 1; // projectile and poison kinds
        // The flying object: fireBall, electricBall, arrow or poisonBall.
        Projectile projectile;
        // The burst on each target: effectparticules, effectDmg or poisonEffectImpact.
        TilesContent::Burst impact;
        // Poison only.
        std::int32_t turnPoison = 0;
        Cloud poisonEffect;
        // Unit kinds only.
        UnitLook unitToSpawn;
    };

    std::vector<Kind> kinds;

    // Reads and checks the section; problems are left in the reader.
    static EffectsContent Read(ContentReader& reader);
    // Makes sure the section's check is part of the program's content schema.
    static void RegisterSchema();

    static std::string_view ClassName(EffectClass effectClass);
    // The class a kind plays when the content names none: its own, when the game has one.
    static std::optional<EffectClass> OwnClassOf(typeTiles type);
    // The first entry of that kind, or null.
    const Kind* Find(typeTiles type) const;
};

} // namespace ps
