/*
 * Numbers the phases of a match, which GameManager steps through, and declares the lookup of their
 * names.
 */
#pragma once
#include <cstdint>
#include <string_view>

namespace ps {

enum class GameState : std::int32_t {
    INITIAL_STATE = 0,
    IN_GAME = 1,
    IN_GAME_REVIVED = 2, // never entered
    GAME_OVER = 3,
    LEVEL_SUCCESS = 4,
    ASK_REVIVE = 5, // never entered
    WAITING_FINAL_SCREEN = 6,
};

std::string_view EnumName(GameState state);

} // namespace ps
