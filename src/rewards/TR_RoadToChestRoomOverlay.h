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

// The road's content values (rewards.json), declared once: the content reader fills
// them and the scene builder sets them whole.
struct TR_RoadToChestRoomOverlaySettings {
    Color _roadStepDisabledColor = Color(1, 1, 1, 0.25f);
    Color _roadStepEnabledColor = Color::Hex(0xFFD166);
};

class TR_RoadToChestRoomOverlay : public Component, public TR_RoadToChestRoomOverlaySettings {
  public:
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
