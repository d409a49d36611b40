#pragma once
// The rewarded way into the chest room: a watched ad gives the three keys that open it.
#include "ads/RewardedButton.h"

namespace ps {

class TR_GoToChestRoomRewardButton : public RewardedButton {
  public:
    void CollectReward() override;
};

} // namespace ps
