/*
 * Converts panel names to text and back through one table, so both directions always agree on the
 * spelling. Each lookup walks the table from the top and stops at the first match. A value without
 * a row becomes its number, and that number does not parse back into a name.
 */
#include "common/UIPanelName.h"

#include <array>
#include <utility>

namespace ps {

namespace {

// Give a new enumerator a row here and raise the 26 to match; extra rows beyond the size do not
// compile.
constexpr std::array<std::pair<UIPanelName, std::string_view>, 26> names{{
    {UIPanelName::UNDEFINED, "UNDEFINED"},
    {UIPanelName::TITLE_SCREEN, "TITLE_SCREEN"},
    {UIPanelName::GAMEPLAY, "GAMEPLAY"},
    {UIPanelName::ASK_REVIVE, "ASK_REVIVE"},
    {UIPanelName::GAME_OVER, "GAME_OVER"},
    {UIPanelName::LEVEL_SUCCESS, "LEVEL_SUCCESS"},
    {UIPanelName::SHOP, "SHOP"},
    {UIPanelName::OFFER_CASH, "OFFER_CASH"},
    {UIPanelName::OFFLINE_REWARD, "OFFLINE_REWARD"},
    {UIPanelName::LOTTERY, "LOTTERY"},
    {UIPanelName::IO_SESSION_END, "IO_SESSION_END"},
    {UIPanelName::IO_DEAD, "IO_DEAD"},
    {UIPanelName::LOOT_BOX, "LOOT_BOX"},
    {UIPanelName::BONUS_LEVEL, "BONUS_LEVEL"},
    {UIPanelName::LOADING, "LOADING"},
    {UIPanelName::POPUP, "POPUP"},
    {UIPanelName::PREMIUM_OFFER, "PREMIUM_OFFER"},
    {UIPanelName::TUTO_UNLOCKED_CHALLENGES, "TUTO_UNLOCKED_CHALLENGES"},
    {UIPanelName::TUTO_UNLOCKED_SHOP, "TUTO_UNLOCKED_SHOP"},
    {UIPanelName::TUTO_UNLOCKED_LOTTERY, "TUTO_UNLOCKED_LOTTERY"},
    {UIPanelName::POPUP_UNLOCK, "POPUP_UNLOCK"},
    {UIPanelName::RATE_PANEL, "RATE_PANEL"},
    {UIPanelName::TREASURE_ROOM, "TREASURE_ROOM"},
    {UIPanelName::LEADERBOARD, "LEADERBOARD"},
    {UIPanelName::GO_TO_CHEST_ROOM, "GO_TO_CHEST_ROOM"},
    {UIPanelName::MYSTERY, "MYSTERY"},
}};

} // namespace

// SHOP gives "SHOP", while a cast value such as 99 gives "99".
std::string UIPanelNameText(UIPanelName name) {
    for (const auto& [value, text] : names)
        if (value == name) return std::string(text);
    return std::to_string(static_cast<std::int32_t>(name));
}

// The match is exact and case-sensitive: "SHOP" is found, "shop" and "5" are not.
std::optional<UIPanelName> ParseUIPanelName(std::string_view text) {
    for (const auto& [value, identifier] : names)
        if (identifier == text) return value;
    return std::nullopt;
}

} // namespace ps
