/*
 * Disables the button through the base class, then adds three keys.
 */
#include "ads/TR_GoToChestRoomRewardButton.h"

#include "rewards/TR_KeyManager.h"

namespace ps {

void TR_GoToChestRoomRewardButton::CollectReward() {
    RewardedButton::CollectReward();
    TR_KeyManager::Instance()->AddKey(3);
}

} // namespace ps
