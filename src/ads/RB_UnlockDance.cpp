/*
 * Disables the button, then has MysteryManager unlock the gift once the reward arrives.
 */
#include "ads/RB_UnlockDance.h"

#include "platform/core/Log.h"
#include "rewards/MysteryManager.h"

namespace ps {

void RB_UnlockDance::CollectReward() {
    Log::Error("BUTTON CLICKED");
    DisableButton();
    MysteryManager::Instance()->UnlockMysteryGift();
}

} // namespace ps
