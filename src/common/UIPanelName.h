#pragma once
// The names under which screens are registered and shown. Messages and the trace write a name as
// its identifier ("SHOP"), and the content names panels the same way.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ps {

enum class UIPanelName : std::int32_t {
    UNDEFINED = -1,
    TITLE_SCREEN = 0,
    GAMEPLAY = 1,
    ASK_REVIVE = 2,
    GAME_OVER = 3,
    LEVEL_SUCCESS = 4,
    SHOP = 5,
    OFFER_CASH = 6,
    OFFLINE_REWARD = 7,
    LOTTERY = 8,
    IO_SESSION_END = 9,
    IO_DEAD = 10,
    LOOT_BOX = 11,
    BONUS_LEVEL = 12,
    LOADING = 13,
    POPUP = 14,
    PREMIUM_OFFER = 15,
    TUTO_UNLOCKED_CHALLENGES = 16,
    TUTO_UNLOCKED_SHOP = 17,
    TUTO_UNLOCKED_LOTTERY = 18,
    POPUP_UNLOCK = 19,
    RATE_PANEL = 20,
    TREASURE_ROOM = 21,
    LEADERBOARD = 22,
    GO_TO_CHEST_ROOM = 23,
    MYSTERY = 24,
};

// The identifier of a name; a value outside the list is written as its number.
std::string UIPanelNameText(UIPanelName name);
// The name written as its identifier ("GAMEPLAY"); nothing for an unknown text.
std::optional<UIPanelName> ParseUIPanelName(std::string_view text);

} // namespace ps
