/*
 * Turns a match state into its identifier as text, which GameManager::SetGameState writes to the
 * trace; a value outside the enumeration leaves the switch and gives "Unknown".
 */
#include "match/GameState.h"

namespace ps {

std::string_view EnumName(GameState state) {
    switch (state) {
    case GameState::INITIAL_STATE:
        return "INITIAL_STATE";
    case GameState::IN_GAME:
        return "IN_GAME";
    case GameState::IN_GAME_REVIVED:
        return "IN_GAME_REVIVED";
    case GameState::GAME_OVER:
        return "GAME_OVER";
    case GameState::LEVEL_SUCCESS:
        return "LEVEL_SUCCESS";
    case GameState::ASK_REVIVE:
        return "ASK_REVIVE";
    case GameState::WAITING_FINAL_SCREEN:
        return "WAITING_FINAL_SCREEN";
    }
    return "Unknown";
}

} // namespace ps
