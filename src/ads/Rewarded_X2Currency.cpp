#include "ads/Rewarded_X2Currency.h"

#include "ads/MonetizationManager.h"
#include "screens/SuccessPanel.h"

namespace ps {

void Rewarded_X2Currency::ShowRewardedVideo(const std::string& placementId) {
    // Without an ad controller nothing would ever bring the buttons back.
    if (MonetizationManager::Instance())
        if (SuccessPanel* p = panel.Get()) p->HideButton();
    RewardedButton::ShowRewardedVideo(placementId);
}

void Rewarded_X2Currency::CollectReward() {
    if (SuccessPanel* p = panel.Get()) p->DoubleCurrency();
    DisableButton();
}

void Rewarded_X2Currency::RewardedClosed() {
    if (SuccessPanel* p = panel.Get()) p->DisplayButton();
}

} // namespace ps
