/*
 * Redraws the treasure room's keys and buttons when the key count changes. The subscription made
 * in Awake lasts while the screen is hidden, and UpdateKeyDisplay turns such calls away;
 * TR_ChestManager says whether chests are left to open.
 */
#include "rewards/TR_PannelTreasureRoom_KeyDisplayer.h"

#include "common/UIController.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "rewards/TR_ChestManager.h"
#include "rewards/TR_KeyManager.h"

namespace ps {

void TR_PannelTreasureRoom_KeyDisplayer::Awake() {
    keyUsed = TR_KeyManager::OnKeyUsedEvent.Subscribe([this] { UpdateKeyDisplay(); });
}

void TR_PannelTreasureRoom_KeyDisplayer::Start() {
    if (UIController* ui = UIController::Instance) ui->HidePanelInstantly(UIPanelName::TREASURE_ROOM);
}

// Shows a full set until a notification corrects it. This suits a room opened with the count
// already at the maximum, when AddKey raises nothing.
void TR_PannelTreasureRoom_KeyDisplayer::OnEnable() {
    for (const Ref<SceneObject>* button : {&_rewardedButtonMoreKeys, &_buttonNoThanksMoreKeys, &_homeButton})
        if (SceneObject* o = button->Get()) o->SetActive(false);
    for (const Ref<Image>& key : _availabeKeys)
        if (Image* image = key.Get()) image->SetEnabled(true);
}

void TR_PannelTreasureRoom_KeyDisplayer::OnDestroy() {
    keyUsed.Reset();
}

void TR_PannelTreasureRoom_KeyDisplayer::UpdateKeyDisplay() {
    if (!GameObject().ActiveInHierarchy()) {
        Log::Error("Treasure room key display is not active : key display not updated");
        return;
    }
    const int keys = TR_KeyManager::Instance()->CurrentKeyNumber();
    // With 2 keys, images 0 and 1 are on and image 2 is off.
    for (std::size_t i = 0; i < _availabeKeys.size(); ++i)
        if (Image* image = _availabeKeys[i].Get()) image->SetEnabled(static_cast<int>(i) < keys);
    UpdateRewardedButtonDisplay(keys);
}

void TR_PannelTreasureRoom_KeyDisplayer::UpdateRewardedButtonDisplay(int remainingKeys) {
    auto set = [](const Ref<SceneObject>& o, bool on) {
        if (SceneObject* object = o.Get()) object->SetActive(on);
    };
    // Tested before the key count, since the last chest may also take the last key, and more keys
    // would then be offered with nothing to open.
    if (TR_ChestManager::Instance()->AllChestsAreUnlocked()) {
        set(_rewardedButtonMoreKeys, false);
        set(_buttonNoThanksMoreKeys, false);
        set(_keysRemainingDisplay, false);
        if (SceneObject* home = _homeButton.Get()) {
            home->SetActive(true);
            // A further notification starts the growth again from zero, so the earlier tween must
            // not go on writing the scale.
            homeScale.Kill();
            home->GetTransform().SetLocalScale({0, 0, 0});
            homeScale = Tweens::Scale(home->GetTransform(), 1.0f, _homeButtonScaleUpTime)
                            .SetEase(_homeButtonEaseType);
        }
    } else if (remainingKeys <= 0) {
        set(_keysRemainingDisplay, false);
        set(_rewardedButtonMoreKeys, true);
        set(_buttonNoThanksMoreKeys, true);
    } else {
        set(_keysRemainingDisplay, true);
        set(_rewardedButtonMoreKeys, false);
        set(_buttonNoThanksMoreKeys, false);
    }
}

} // namespace ps
