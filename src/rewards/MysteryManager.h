#pragma once
// Mystery gifts: hidden hats of the shop won step by step. Every level fills the gift gauge by
// one step of totalStepsToGetGift; a full gauge offers the gift for a rewarded ad, and opening it
// unlocks, selects and equips the next mystery hat and shows its model at the gift holder.
//
// The gift on offer is always the first mystery hat, in catalogue order, that is not unlocked
// yet (a chest may have given one out of turn); no gift is left once every one is unlocked.
// "LastGiftIndex" counts the gifts opened. It is stored as the opening starts, and since the
// gift is picked by what is still locked, leaving during the animation loses no hat: the same
// one is offered again.
#include "common/SceneSingleton.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <string_view>

namespace ps {

class MysteryItemPannel;
class SceneObject;
class ShopItem_Spawnable;
class Transform;

// The mystery gifts' content values (rewards.json), declared once: the content reader fills
// them and the scene builder sets them whole.
struct MysteryManagerSettings {
    std::int32_t totalStepsToGetGift = 5;
    float mysteryAnimationTime = 1;
};

class MysteryManager : public SceneSingleton<MysteryManager>, public MysteryManagerSettings {
  public:
    Ref<SceneObject> _mysteryGiftHolder; // its transform is the spot
    static constexpr std::string_view LAST_GIFT_INDEX_COUNT = "LastGiftIndex";
    Ref<ps::MysteryItemPannel> MysteryItemPannel;
    std::int32_t currentLevel = 0;
    std::int32_t currentMysteryGiftIndex = 0;
    float giftUnlockedPercentage = 0;

    static constexpr float FillVibrationPeriod = 0.2f;

    MysteryManager();

    int totalMysteryGiftCount() const;
    // The gift the next opening gives; null when none is left.
    ShopItem_Spawnable* GiftOnOffer() const;

    void DisplayMysteryPanel();
    void DisplayMysteryPanel(float openPercentage);
    void UnlockMysteryGift();
    void OnGiftOpenedSequenceEnded();
    void LaunchLoopingVibrations(float duration, float frequency);

  private:
    // Shows the screen and reads the level and the gift index; false (after the no-gift path)
    // when no gift is left.
    bool Present(const char* noGiftEvent, bool logTotal);
    void NoGiftLeft(const char* eventText);
    void PlayMysterySuccessAnimation();
    void UpdatePercentageText(float value);
    void MysteryAnimationComplete();
    void VibrateLight();
    void StopLoopingVibrations();

    Ref<ShopItem_Spawnable> opening;
};

} // namespace ps
