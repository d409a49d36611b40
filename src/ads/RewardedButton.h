#pragma once
// A button that shows a rewarded ad and grants something once the ad's reward arrives. It
// registers with the ad controller, is enabled only while a rewarded ad is ready, passes the
// press to the controller with a placement name (the analytics label of the ad), and is called
// back with CollectReward (reward granted) or RewardedClosed (closed without a reward, or no ad
// could be shown). Subclasses say what is granted.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

#include <string>

namespace ps {

class RewardedButton : public Component {
  public:
    // A rewarded button of kind B on `button`'s object, pressable once the ad controller finds a
    // rewarded ad ready; a press asks for an ad under `placement`.
    template <class B> static B& Attach(Button& button, std::string placement) {
        auto* rewarded = button.GameObject().AddComponent<B>();
        rewarded->buttonPlay = &button;
        button.interactable = false;
        button.onClick.AddListener([r = Ref<B>(rewarded), placement = std::move(placement)] {
            if (r) r->ShowRewardedVideo(placement);
        });
        return *rewarded;
    }

    Ref<Button> buttonPlay;
    bool inited = false;

    // Before the first frame.
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    virtual void EnableButton();
    virtual void CollectReward();
    virtual void RewardedClosed();
    virtual void ShowRewardedVideo(const std::string& placementId);

    void Initialize();
    void UpdateStatus();
    void SetStatus(bool isActive);
    void DisableButton();
};

} // namespace ps
