#pragma once
// opponent.json: the computer tiers with their four percentages, the fallback tuning, the
// thresholds of the tier count and how far a loss lowers it.
#include "match/IA.h"
#include "match/PalierOpponent.h"
#include "match/PlayerStats.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace ps {

class ContentReader;

struct OpponentContent {
    static constexpr std::string_view FileName = "opponent.json";

    std::vector<IA> listIA;
    PlayerStats baseIA;
    std::vector<PalierOpponent> listPalier;
    std::int32_t countvictoryLose = 3;

    // Reads and checks the section; problems are left in the reader.
    static OpponentContent Read(ContentReader& reader);
};

} // namespace ps
