/*
 * Lets the base button collect first, then adds three keys to the shared key manager.
 */
#include "ads/TR_MoreKeysRewardedButton.h"

#include "rewards/TR_KeyManager.h"

namespace ps {

void TR_MoreKeysRewardedButton::CollectReward() {
    RewardedButton::CollectReward();
    TR_KeyManager::Instance()->AddKey(3);
}

} // namespace ps
