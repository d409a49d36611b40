#pragma once
// match.json: the match controller's values and the two sides (their colour, the computer's
// thinking times and the look of each tower).
#include "match/GameManager.h"
#include "match/Player.h"
#include "match/TypePlayer.h"
#include "platform/core/MathTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ps {

class ContentReader;

// The match controller's values are its own settings (set on it whole); the rest builds the sides.
struct MatchContent : GameManagerSettings {
    static constexpr std::string_view FileName = "match.json";

    // The look of a side's tower, intact and broken.
    struct Tower {
        Color wallColor = Color::Hex(0xD9D4C7);
        Color roofColor = Color::Hex(0x2F7DE1);
        float radius = 0.9f;
        float height = 2.6f;
        // Fracture pieces: `rings` rings of `piecesPerRing` stones, stacked up the wall.
        std::int32_t rings = 4;
        std::int32_t piecesPerRing = 6;
        Color explosionColor = Color::Hex(0xFFB347);
    };

    // A side's own values are its settings (set on it whole); the rest builds its tower.
    struct Side : PlayerSettings {
        Tower tower;
    };

    std::vector<std::string> layerTile{"Tile"};
    Side player;
    Side opponents;

    // Reads and checks the section; problems are left in the reader.
    static MatchContent Read(ContentReader& reader);
};

} // namespace ps
