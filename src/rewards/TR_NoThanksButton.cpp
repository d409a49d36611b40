/*
 * Hands the press on to CloseChestRoom of the key manager.
 */
#include "rewards/TR_NoThanksButton.h"

#include "rewards/TR_KeyManager.h"

namespace ps {

void TR_NoThanksButton::Action() {
    TR_KeyManager::Instance()->CloseChestRoom();
}

} // namespace ps
