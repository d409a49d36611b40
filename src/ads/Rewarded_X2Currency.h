#pragma once
// The success screen's double-gold button: both result buttons shrink while the ad runs; a
// watched ad doubles the pending gold (then collects it), an ad closed early or not shown at all
// brings the buttons back.
#include "ads/RewardedButton.h"

namespace ps {

class SuccessPanel;

class Rewarded_X2Currency : public RewardedButton {
  public:
    Ref<SuccessPanel> panel;

    void ShowRewardedVideo(const std::string& placementId) override;
    void CollectReward() override;
    void RewardedClosed() override;
};

} // namespace ps
