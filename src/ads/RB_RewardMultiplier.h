#pragma once
// A placeholder rewarded button for a multiplier that no screen grants yet: a watched ad only
// logs, and the button stays enabled.
#include "ads/RewardedButton.h"

namespace ps {

class RB_RewardMultiplier : public RewardedButton {
  public:
    void CollectReward() override;
};

} // namespace ps
