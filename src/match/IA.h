#pragma once
// One tier with its tuning, as the content lists them for IAManager.
#include "match/PlayerStats.h"
#include "match/typeIA.h"

namespace ps {

struct IA {
    typeIA type = typeIA::Beginner;
    PlayerStats stats;
};

} // namespace ps
