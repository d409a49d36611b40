#pragma once
// tiles.json: the tile catalogue. Each kind offered is a template of one of the game's effect
// classes with its rarity weight; the blank effect, the kinds left out of every match, the backs
// that show whose turn it is and the bursts of a tile landing face up complete it.
#include "effects/TargetType.h"
#include "match/typeTiles.h"
#include "platform/core/MathTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ps {

class ContentReader;

struct TilesContent {
    static constexpr std::string_view FileName = "tiles.json";

    // The effect classes the content may name for a kind.
    enum class EffectClass { NoEffect_Tile, Heal_Tile, Shield_Tile, Bones_Tile };

    // The procedural shapes an emblem may take.
    enum class Shape { Box, Sphere, Cylinder, Cone, Capsule, Torus };

    struct Burst {
        Color color = Color::White();
        std::int32_t count = 20;
        float size = 0.25f;
        float speed = 2.5f;
        float lifetime = 0.6f;
    };

    struct Emblem {
        Shape shape = Shape::Sphere;
        Color color = Color::White();
        float size = 0.4f;
    };

    // One effect template (the scriptEffect of a catalogue entry, or the blank effect).
    struct Effect {
        EffectClass effectClass = EffectClass::NoEffect_Tile;
        typeTiles type = typeTiles::NoEffect;
        TargetType target = TargetType::Own;
        Color matEffect = Color::White();
        Color matEffectBorder = Color::White();
        Emblem modelEffect;
        std::string spriteEffect;
        bool directDMG = true;
        std::int32_t amountToEdit = 0;
        // healParticules of a heal, effectDmg of bones: the burst on each target.
        Burst burst;
        // The bubble of a shield.
        Color shieldColor = Color(0.55f, 0.8f, 1.0f, 0.35f);
        float shieldRadius = 1.4f;
    };

    struct Entry {
        Effect scriptEffect;
        std::int32_t RatioRarety = 0;
    };

    std::vector<Entry> listTiles;
    Effect tileNoEffect;
    std::vector<typeTiles> avoidTiles;
    Color matBackPlayer = Color::Hex(0x2F7DE1);
    Color matBackOpponent = Color::Hex(0xF08A24);
    Burst returnTilePlayer;
    Burst returnTileOpponent;

    // Reads and checks the section; problems are left in the reader.
    static TilesContent Read(ContentReader& reader);

    static std::string_view ClassName(EffectClass effectClass);
    // The class a kind uses when the content names none: its own, when the game has one.
    static std::optional<EffectClass> OwnClassOf(typeTiles type);

    // The kinds offered and not left out by the content, in catalogue order (first of each kind).
    std::vector<typeTiles> KindsOffered() const;
    std::int32_t WeightOf(typeTiles type) const;
};

} // namespace ps
