#pragma once
// The key display of the treasure room (on the TREASURE_ROOM screen): one image per key held,
// and the way out that fits what is left. With keys left the keys-left display shows; with none
// left and chests still closed, the more-keys (rewarded) and no-thanks buttons; once every
// chest is open, only the home button, growing in.
#include "platform/core/Component.h"
#include "platform/core/Notification.h"
#include "platform/core/Ref.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace ps {

class Image;
class SceneObject;

// The keys panel's content values (rewards.json), declared once: the content reader fills
// them and the scene builder sets them whole.
struct TR_PannelTreasureRoom_KeyDisplayerSettings {
    float _homeButtonScaleUpTime = 0.2f;
    Ease _homeButtonEaseType = Ease::OutBack;
};

class TR_PannelTreasureRoom_KeyDisplayer : public Component,
                                           public TR_PannelTreasureRoom_KeyDisplayerSettings {
  public:
    std::vector<Ref<Image>> _availabeKeys;
    Ref<SceneObject> _rewardedButtonMoreKeys;
    Ref<SceneObject> _buttonNoThanksMoreKeys;
    Ref<SceneObject> _keysRemainingDisplay;
    Ref<SceneObject> _homeButton;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void UpdateKeyDisplay();
    void UpdateRewardedButtonDisplay(int remainingKeys);

  private:
    Subscription keyUsed;
    Tween homeScale;
};

} // namespace ps
