/*
 * Copies a player's name and score into two labels; a null player leaves the texts as they were.
 */
#include "presentation/PlayerUI.h"

#include "match/Player.h"
#include "platform/ui/Text.h"

#include <string>

namespace ps {

void PlayerUI::Init(Player* player) {
    if (!player) return;
    if (Text* t = namePlayer.Get()) t->text = player->namePlayer;
    if (Text* t = rankedPlayer.Get()) t->text = std::to_string(player->currentScore);
}

} // namespace ps
