#pragma once
// The mystery-gift screen's unlock button: a watched ad opens the gift now.
#include "ads/RewardedButton.h"

namespace ps {

class RB_UnlockDance : public RewardedButton {
  public:
    void CollectReward() override;
};

} // namespace ps
