/*
 * Answers a watched ad with one log entry, granting nothing.
 */
#include "ads/RB_RewardMultiplier.h"

#include "platform/core/Log.h"

namespace ps {

void RB_RewardMultiplier::CollectReward() {
    Log::Error("CODE YOUR OWN BEHAVIOUR HERE");
}

} // namespace ps
