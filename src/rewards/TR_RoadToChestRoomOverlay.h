#pragma once
// The road to the chest room, over the main screens: one step per key, lit with its trophy for
// each key held (the newest trophy pops in), and the last step, the chest room itself, lit with
// a full set of three. It hides while the shop or the chest room is open.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Notification.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace ps {

class Image;

class TR_RoadToChestRoomOverlay : public Component {
  public:
    Color _roadStepDisabledColor = Color(1, 1, 1, 0.25f);
    Color _roadStepEnabledColor = Color::White();
    std::vector<Ref<Image>> _roadStepsFill;
    std::vector<Ref<Image>> _trophysEnabled;
    Ref<Image> _finalStepFill;

    static constexpr int FullSet = 3;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateDisplay(int keyAmount);
    void UpdateDisplayToCurrentKeyAmount();

  private:
    void Show();
    void Hide();

    Subscription keyUsed;
    Subscription roomOpened;
    Subscription shopOpened;
    Subscription shopExit;
    Tween trophyPop;
};

} // namespace ps
