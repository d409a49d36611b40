/*
 * Registers the first instance to wake as the shared one and flips three objects between two
 * opposite layouts. Each switch sets all three, so the result does not depend on what showed
 * before; unset references are skipped.
 */
#include "rewards/TR_ManageDisplaying.h"

#include "platform/core/SceneObject.h"

namespace ps {

void TR_ManageDisplaying::Awake() {
    if (!Instance) Instance = this;
}

void TR_ManageDisplaying::OnDestroy() {
    // Destroying a duplicate must not clear the pointer to the registered instance.
    if (Instance == this) Instance = nullptr;
}

void TR_ManageDisplaying::EnableChestRoomRewarded() {
    if (SceneObject* o = _goToChestRoomButton.Get()) o->SetActive(false);
    if (SceneObject* o = _rewardedButtonChestRoom.Get()) o->SetActive(true);
    if (SceneObject* o = _noThanksRewardedChestRoom.Get()) o->SetActive(true);
}

void TR_ManageDisplaying::EnableGoToChestRoomButton() {
    if (SceneObject* o = _goToChestRoomButton.Get()) o->SetActive(true);
    if (SceneObject* o = _rewardedButtonChestRoom.Get()) o->SetActive(false);
    if (SceneObject* o = _noThanksRewardedChestRoom.Get()) o->SetActive(false);
}

} // namespace ps
