#pragma once
// opponent.json: the computer tiers with their four percentages, the fallback tuning, the
// thresholds of the tier count and how far a loss lowers it.
#include "match/IAManager.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace ps {

class ContentReader;

// The tiers are the computer manager's settings, set on it whole.
struct OpponentContent : IAManagerSettings {
    static constexpr std::string_view FileName = "opponent.json";

    // Reads and checks the section; problems are left in the reader.
    static OpponentContent Read(ContentReader& reader);
};

} // namespace ps
