#pragma once
// The treasure room's more-keys button: a watched ad gives three keys more.
#include "ads/RewardedButton.h"

namespace ps {

class TR_MoreKeysRewardedButton : public RewardedButton {
  public:
    void CollectReward() override;
};

} // namespace ps
