/*
 * Hands the press to the key manager, which closes the room.
 */
#include "rewards/TR_HomeButton.h"

#include "rewards/TR_KeyManager.h"

namespace ps {

void TR_HomeButton::Action() {
    TR_KeyManager::Instance()->CloseChestRoom();
}

} // namespace ps
