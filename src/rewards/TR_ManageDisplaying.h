#pragma once
// Switches between the plain go-to-chest-room button and the rewarded one with its no-thanks.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ps {

class SceneObject;

class TR_ManageDisplaying : public Component {
  public:
    static inline thread_local TR_ManageDisplaying* Instance = nullptr;

    Ref<SceneObject> _goToChestRoomButton;
    Ref<SceneObject> _rewardedButtonChestRoom;
    Ref<SceneObject> _noThanksRewardedChestRoom;

    void Awake() override;
    void OnDestroy() override;

    void EnableChestRoomRewarded();
    void EnableGoToChestRoomButton();
};

} // namespace ps
