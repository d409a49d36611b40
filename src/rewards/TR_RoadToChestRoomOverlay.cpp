/*
 * Follows key, chest room and shop events to recolour the road and to show or hide the whole
 * overlay. Key events and the first frame both go through UpdateDisplayToCurrentKeyAmount, which
 * fetches the count and passes it to UpdateDisplay.
 */
#include "rewards/TR_RoadToChestRoomOverlay.h"

#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "rewards/TR_KeyManager.h"
#include "shop/ShopManager.h"

namespace ps {

void TR_RoadToChestRoomOverlay::Awake() {
    keyUsed = TR_KeyManager::OnKeyUsedEvent.Subscribe([this] { UpdateDisplayToCurrentKeyAmount(); });
    roomOpened = TR_KeyManager::OnChestRoomOpenedEvent.Subscribe([this] { Hide(); });
    shopOpened = ShopManager::OnShopOpenedEvent.Subscribe([this] { Hide(); });
    shopExit = ShopManager::OnShopExitEvent.Subscribe([this] { Show(); });
}

void TR_RoadToChestRoomOverlay::Start() {
    GameObject().SetActive(true);
    UpdateDisplayToCurrentKeyAmount();
}

void TR_RoadToChestRoomOverlay::OnDestroy() {
    // The subscriptions are dropped here and not on disable: the shop's exit event has to reach
    // this component while Hide has its object switched off.
    keyUsed.Reset();
    roomOpened.Reset();
    shopOpened.Reset();
    shopExit.Reset();
}

void TR_RoadToChestRoomOverlay::UpdateDisplay(int keyAmount) {
    for (std::size_t i = 0; i < _roadStepsFill.size(); ++i) {
        // With 2 keys, steps 0 and 1 are lit and step 2 is dimmed; the trophy that pops is index 2
        // - 1 = 1.
        const bool lit = static_cast<int>(i) < keyAmount;
        if (Image* step = _roadStepsFill[i].Get())
            step->color = lit ? _roadStepEnabledColor : _roadStepDisabledColor;
        // The trophy list may be shorter than the step list; steps beyond its end only change
        // colour.
        Image* trophy = i < _trophysEnabled.size() ? _trophysEnabled[i].Get() : nullptr;
        if (!trophy) continue;
        trophy->SetEnabled(lit);
        if (lit && static_cast<int>(i) == keyAmount - 1) {
            trophyPop.Kill();
            trophy->GetTransform().SetLocalScale({3, 3, 3});
            trophyPop = Tweens::Scale(trophy->GetTransform(), 1.0f, 0.25f).SetEase(Ease::OutBack);
        }
    }
    if (Image* last = _finalStepFill.Get())
        last->color = keyAmount == FullSet ? _roadStepEnabledColor : _roadStepDisabledColor;
}

void TR_RoadToChestRoomOverlay::UpdateDisplayToCurrentKeyAmount() {
    TR_KeyManager* keys = TR_KeyManager::Instance();
    // Start may run before the key manager's own Start, when the count would still be its default
    // 0.
    keys->ReadStoredKeys();
    UpdateDisplay(keys->CurrentKeyNumber());
}

void TR_RoadToChestRoomOverlay::Show() {
    GameObject().SetActive(true);
}

void TR_RoadToChestRoomOverlay::Hide() {
    GameObject().SetActive(false);
}

} // namespace ps
