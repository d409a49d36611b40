/*
 * Writes the amount on the label once in Start and pays CoinRewardAmount as it stands at
 * collection, skipping a missing label or currency manager.
 */
#include "ads/RB_FreeCurrency.h"

#include "platform/ui/Text.h"
#include "shop/CurrencyManager.h"

#include <string>

namespace ps {

void RB_FreeCurrency::Start() {
    RewardedButton::Start();
    if (Text* t = RewardAmountDisplayer.Get()) t->text = "+" + std::to_string(CoinRewardAmount);
}

void RB_FreeCurrency::CollectReward() {
    DisableButton();
    if (CurrencyManager* gold = CurrencyManager::Instance) gold->AddCurrency(CoinRewardAmount, 0);
}

} // namespace ps
