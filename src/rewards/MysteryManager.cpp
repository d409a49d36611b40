/*
 * Decides how full the gift gauge is, animates it and hands out the gift. Both DisplayMysteryPanel
 * forms go through Present, then animate the gauge, whose end picks the buttons. UnlockMysteryGift
 * remembers the gift and starts the panel's animation; the panel calls OnGiftOpenedSequenceEnded,
 * where the item is really unlocked. The panel also borrows the vibration loop kept here.
 */
#include "rewards/MysteryManager.h"

#include "common/GameSounds.h"
#include "common/UIController.h"
#include "common/VibrationManager.h"
#include "match/GameManager.h"
#include "match/LevelManager.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/MysteryItemPannel.h"
#include "services/SDKEventManager.h"
#include "shop/ShopItem_Spawnable.h"
#include "shop/ShopManager.h"

#include <cmath>
#include <limits>
#include <string>

namespace ps {
namespace {

// Rounds to the nearest whole number: 33.3 gives "33%" and 66.7 gives "67%".
std::string Percent(float value) {
    return std::to_string(static_cast<long>(std::lround(value))) + "%";
}

// Sets the shop up on first need, so the mystery list can be read before anything else has opened
// the shop. Instance() is used unchecked and must not be null.
ShopManager* ReadyShop() {
    ShopManager* shop = ShopManager::Instance();
    if (!shop->IsSetUp()) shop->SetUp();
    return shop;
}

} // namespace

// LaunchLoopingVibrations schedules and cancels these by name, so the strings there must match.
MysteryManager::MysteryManager() {
    PS_INVOCABLE(VibrateLight);
    PS_INVOCABLE(StopLoopingVibrations);
}

int MysteryManager::totalMysteryGiftCount() const {
    return static_cast<int>(ReadyShop()->NotUnlockedMysteryItem().size());
}

// Looks the gift up afresh on each call, so the answer changes as soon as the current one is
// unlocked.
ShopItem_Spawnable* MysteryManager::GiftOnOffer() const {
    const auto gifts = ReadyShop()->NotUnlockedMysteryItem();
    return gifts.empty() ? nullptr : gifts.front();
}

bool MysteryManager::Present(const char* noGiftEvent, bool logTotal) {
    if (UIController* ui = UIController::Instance) ui->ShowPanel(UIPanelName::MYSTERY, true);
    // The buttons are hidden until the gauge animation ends, as the player's choice depends on how
    // full it is.
    if (ps::MysteryItemPannel* panel = MysteryItemPannel.Get()) panel->ResetButtonScale();
    // The level index plus one, so index 0 counts as level 1. Without a LevelManager the saved
    // level is used. The saturating add keeps the largest int from wrapping round.
    currentLevel = Saturating::Add(LevelManager::Instance ? LevelManager::Instance->CurrentLevelIndex
                                                          : LevelManager::GetPlayerPrefCurrentLevel(),
                                   1);
    // With nothing stored the default of -1 gives 0, the index of the first gift; a stored 2 gives
    // 3.
    currentMysteryGiftIndex = Saturating::Add(
        PlayerPrefs::GetIntInRange(LAST_GIFT_INDEX_COUNT, -1, -1, std::numeric_limits<int>::max()), 1);
    const int left = totalMysteryGiftCount();
    if (logTotal) Log::Error("TOTAL MYSTERY GIFT {}", left);
    if (left == 0) {
        NoGiftLeft(noGiftEvent);
        return false;
    }
    return true;
}

void MysteryManager::DisplayMysteryPanel() {
    if (!Present("NoMoreMysteryGiftToUnlock", false)) return;
    // A step count below 1 is treated as 1, which keeps the remainder and the division below off
    // zero.
    const int steps = totalStepsToGetGift < 1 ? 1 : totalStepsToGetGift;
    const int r = currentLevel % steps;
    // With 5 steps, level 3 gives 60 and level 6 gives 20. Level 5 has remainder 0, which means a
    // full gauge and not an empty one.
    giftUnlockedPercentage = r == 0 ? 100.0f : static_cast<float>(r) / static_cast<float>(steps) * 100.0f;
    PlayMysterySuccessAnimation();
}

// Takes the percentage as given, whatever the level; 100 or more leads to the unlock buttons.
void MysteryManager::DisplayMysteryPanel(float openPercentage) {
    if (!Present("No More Mystery Gift To Unlock.", true)) return;
    giftUnlockedPercentage = openPercentage;
    PlayMysterySuccessAnimation();
}

// Leaves the screen at once by moving on to the next game, so callers must not start the gauge
// afterwards; Present returns false for that reason.
void MysteryManager::NoGiftLeft(const char* eventText) {
    Log::Error("No more Mystery Gift to unlock -> current mystery gift index = {}", currentMysteryGiftIndex);
    SDKEventManager::CustomEvent(eventText);
    // The next game, as after a match (the match controller also puts the time scale back).
    if (GameManager* gm = GameManager::Instance)
        gm->Retry();
    else
        GetScene().RequestReload();
}

void MysteryManager::PlayMysterySuccessAnimation() {
    const int steps = totalStepsToGetGift < 1 ? 1 : totalStepsToGetGift;
    // The gauge fills one step, from where the previous level left it.
    const float start = giftUnlockedPercentage - 100.0f / static_cast<float>(steps);
    ps::MysteryItemPannel* panel = MysteryItemPannel.Get();
    if (panel) {
        // A gauge shown again in the same scene shows its text again.
        if (Text* text = panel->MysteryItemPercentage()) text->GameObject().SetActive(true);
        panel->SetPercentageText(Percent(start));
    }
    Tweens::Value(start, giftUnlockedPercentage, mysteryAnimationTime,
                  [self = Ref<MysteryManager>(this)](float value) {
                      if (self) self->UpdatePercentageText(value);
                  })
        .SetEase(Ease::InOutSine)
        .SetLink(&GameObject())
        .OnComplete([self = Ref<MysteryManager>(this)] {
            if (self) self->MysteryAnimationComplete();
        });
    // The ticking lasts as long as the gauge moves.
    LaunchLoopingVibrations(mysteryAnimationTime, FillVibrationPeriod);
}

void MysteryManager::UpdatePercentageText(float value) {
    ps::MysteryItemPannel* panel = MysteryItemPannel.Get();
    if (!panel) return;
    panel->SetPercentageText(Percent(value));
    // The text takes percent but the image takes a fraction: 60 becomes 0.6.
    panel->SetGiftFillAmount(value / 100.0f);
}

void MysteryManager::MysteryAnimationComplete() {
    ps::MysteryItemPannel* panel = MysteryItemPannel.Get();
    if (!panel) return;
    // Tests the target value, not the last animated one, so rounding in the tween cannot change
    // the outcome.
    if (giftUnlockedPercentage >= 100)
        panel->DisplayUnlockButtons();
    else
        panel->DisplayContinueButton();
}

// Starts the opening but unlocks nothing yet; the item changes state in OnGiftOpenedSequenceEnded.
// With no gift left, neither the animation nor the stored index is touched.
void MysteryManager::UnlockMysteryGift() {
    Log::Error("UNLOCKING MYSTERY GIFT");
    ShopItem_Spawnable* gift = GiftOnOffer();
    if (!gift) {
        Log::Error("NO MYSTERY GIFT IN MYSTERY GIFT ARRAY");
        return;
    }
    // Must come before the panel call: without a gift picture the panel runs straight through to
    // OnGiftOpenedSequenceEnded, which reads this reference.
    opening.Reset(gift);
    if (ps::MysteryItemPannel* panel = MysteryItemPannel.Get()) panel->PlayMysteryGiftUnlockSequence();
    PlayerPrefs::SetInt(LAST_GIFT_INDEX_COUNT, currentMysteryGiftIndex);
}

void MysteryManager::OnGiftOpenedSequenceEnded() {
    ShopItem_Spawnable* item = opening.Get();
    // If the remembered gift is gone, the one now on offer is given. This has to be settled before
    // Unlock, which changes what is on offer.
    if (!item) item = GiftOnOffer();
    opening.Reset();
    if (!item) {
        Log::Error("NO MYSTERY GIFT IN MYSTERY GIFT ARRAY");
        return;
    }
    // Everything from here to the panel block gives the item; the picture, name and model below
    // only show it, and each is skipped if its object is absent.
    item->Unlock();
    item->Select();
    item->TryEquip();
    item->GameObject().SetActive(true);
    if (ps::MysteryItemPannel* panel = MysteryItemPannel.Get()) {
        if (SceneObject* preview = panel->PreviewImage())
            if (Image* picture = preview->GetComponent<Image>()) picture->sprite = item->PictureName();
        if (Text* name = panel->PreviewName()) {
            name->text = item->DisplayName();
            name->GameObject().SetActive(true);
        }
    }
    SceneObject* spot = _mysteryGiftHolder.Get();
    // The item is already unlocked by now, so a missing holder costs only the model.
    if (!spot) return;
    Transform* holder = &spot->GetTransform();
    // A copy of the child list, so that destroying children cannot disturb the loop over it.
    const std::vector<Transform*> shown = holder->Children();
    for (Transform* child : shown)
        Destroy(&child->Object());
    // Placed after the clearing, so the new model does not share the spot with an earlier gift. An
    // item without a model leaves the holder empty.
    if (item->ObjectToSpawn())
        Instantiate(item->ObjectToSpawn(), holder->Position(), holder->Rotation(), holder);
}

// Despite its name, frequency is the time in seconds between beats. The first beat has no delay,
// and the second call ends the repeats after duration seconds.
void MysteryManager::LaunchLoopingVibrations(float duration, float frequency) {
    InvokeRepeating("VibrateLight", 0, frequency);
    Invoke("StopLoopingVibrations", duration);
}

// Also runs during the gift's shake, since the panel uses the same loop, so the tick sound is
// heard there too.
void MysteryManager::VibrateLight() {
    VibrationManager::VibrateLight();
    GameSounds::PlaySpaced(GameSounds::CountTick, GameSounds::TickSpacing); // the gauge fills audibly
}

// Ends the repeats by name; without it the beats would go on after the animation.
void MysteryManager::StopLoopingVibrations() {
    CancelInvoke("VibrateLight");
}

} // namespace ps
