#pragma once
// Free gold for a watched ad, added to the total at once; shows "+" and the amount.
#include "ads/RewardedButton.h"

namespace ps {

class Text;

class RB_FreeCurrency : public RewardedButton {
  public:
    int CoinRewardAmount = 100;
    Ref<Text> RewardAmountDisplayer;

    void Start() override;
    void CollectReward() override;
};

} // namespace ps
