#pragma once
// board.json: the board's rounds and timings, the look of a tile, the floating number, the decor
// with its unit paths and level themes, the towers' places and the camera.
#include "match/BoardManager.h"
#include "platform/core/MathTypes.h"
#include "presentation/DMG_Effect.h"
#include "presentation/ViewFraming.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ps {

class ContentReader;

// The board's values are its own settings (set on it whole); the rest builds the tiles, the decor
// and the camera.
struct BoardContent : BoardManagerSettings {
    static constexpr std::string_view FileName = "board.json";

    // A tile's own values are its settings (set on it whole); the rest builds its model.
    struct TileLook : TileSettings {
        float thickness = 0.16f;
        Color bodyColor = Color::Hex(0xF4EFE6);
        Color tutoColor = Color::Hex(0xFFE066);
    };

    // The number's own values are its settings (set on it whole); its text's size is the text's.
    struct FloatingNumber : DMG_EffectSettings {
        float characterSize = 0.6f;
    };

    // One decor group of levelHolder: entry k dresses level k + 1.
    struct Level {
        std::string name;
        Color groundColor = Color::Hex(0x8CC084);
        Color propColor = Color::Hex(0x4E8A53);
    };

    struct Decor {
        Color boardColor = Color::Hex(0x6B4F3A);
        Color pathColor = Color::Hex(0xC9B28A);
        // Distance from the widest board's edge to each unit path.
        float pathMargin = 0.8f;
    };

    // The point looked at is the framing's setting (set on it whole).
    struct View : ViewFramingSettings {
        Vec3 position{0, 9, -12};
        float fieldOfView = 50;
        Color backgroundColor = Color::Hex(0x9ED0F0);
    };

    // Height of the tiles above the ground (the board's top).
    float boardHeight = 0.3f;
    // Each tower stands this far from the board's centre, the human one towards the camera.
    float towerDistance = 5.5f;
    TileLook tile;
    FloatingNumber dmg;
    Decor decor;
    std::vector<Level> levelHolder;
    View camera;

    // Reads and checks the section; problems are left in the reader.
    static BoardContent Read(ContentReader& reader);

    // Pairs dealt on a board of that size (a lone tile of an odd board is no pair).
    static std::int32_t PairsOf(Vec2 size);
    // The widest and deepest board of both tables, in tiles.
    Vec2 LargestBoard() const;
};

} // namespace ps
