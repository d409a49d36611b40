#pragma once
#include <cstdint>

namespace ps {

// Opponent_Online is never used by the game: such a side would take the stored name, derive its
// score like the computer side and never choose tiles by itself.
enum class TypePlayer : std::int32_t {
    Player = 0,
    Opponent_Online = 1,
    Opponent_IA = 2,
};

} // namespace ps
