/*
 * Ties a UI button's pressable state to the ad controller's supply of rewarded ads and hands
 * presses on to that controller. Start, OnEnable and UpdateStatus can each lead to Initialize,
 * which enters the button in the controller's shared static list; OnDestroy takes it out again.
 */
#include "ads/RewardedButton.h"

#include "ads/MonetizationManager.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"

#include <algorithm>

namespace ps {
namespace {

bool IsRegistered(const RewardedButton* button) {
    const auto& list = MonetizationManager::rewardedButtons;
    return std::any_of(list.begin(), list.end(),
                       [button](const Ref<RewardedButton>& b) { return b.Get() == button; });
}

} // namespace

void RewardedButton::Start() {
    if (MonetizationManager::Instance()) Initialize();
}

void RewardedButton::Initialize() {
    // Set before UpdateStatus is called below: that method calls back here while the flag is
    // false, so the two would recurse without end.
    inited = true;
    if (!MonetizationManager::Instance()) return;
    // OnEnable and Start may both get here for one button; the check keeps it to a single entry in
    // the list.
    if (!IsRegistered(this)) MonetizationManager::rewardedButtons.emplace_back(this);
    UpdateStatus();
}

void RewardedButton::OnEnable() {
    UpdateStatus();
}

void RewardedButton::OnDestroy() {
    auto& list = MonetizationManager::rewardedButtons;
    // Entries of buttons already gone go too: the list only ever holds live buttons.
    std::erase_if(list, [this](const Ref<RewardedButton>& b) { return !b.Get() || b.Get() == this; });
}

void RewardedButton::UpdateStatus() {
    if (!inited) {
        Initialize();
        return; // Initialize ends with the update
    }
    // Without a controller the button keeps its state.
    if (MonetizationManager* ads = MonetizationManager::Instance()) {
        if (ads->isRewardedAdAvailable())
            EnableButton();
        else
            DisableButton();
    }
}

void RewardedButton::SetStatus(bool isActive) {
    if (isActive)
        EnableButton();
    else
        DisableButton();
}

void RewardedButton::EnableButton() {
    if (Button* b = buttonPlay.Get()) b->interactable = true;
}

void RewardedButton::DisableButton() {
    if (Button* b = buttonPlay.Get()) b->interactable = false;
}

// Grants nothing itself: it only makes the button unpressable until an update finds another ad
// ready.
void RewardedButton::CollectReward() {
    DisableButton();
}

void RewardedButton::RewardedClosed() {}

void RewardedButton::ShowRewardedVideo(const std::string& placementId) {
    if (MonetizationManager* ads = MonetizationManager::Instance())
        ads->ShowRewarded(placementId, this);
    else
        Log::Error("No Monetization Manager found");
}

} // namespace ps
