#pragma once
// One threshold of the tier table: from `countVictory` on (until the next entry's), the tier is
// `levelOpponent`. The table is ordered by rising countVictory.
#include "match/typeIA.h"

#include <cstdint>

namespace ps {

struct PalierOpponent {
    typeIA levelOpponent = typeIA::Beginner;
    std::int32_t countVictory = 0;
};

} // namespace ps
