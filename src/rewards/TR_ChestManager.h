#pragma once
// Fills the treasure room: one chest drawn at random holds the best reward, a cosmetic not yet
// unlocked of the best-reward category, whose model turns on a stand above the chests; every
// other chest holds an amount of gold drawn from the list.
//
// The room is filled when it opens (not at scene start): a game that never visits it makes no
// draws, so its randomness stays what it was. With nothing left to unlock in the category the
// best reward's chest holds gold like the others, and the stand stays empty.
#include "common/SceneSingleton.h"
#include "platform/core/Notification.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "shop/ShopCategoryItem.h"

#include <vector>

namespace ps {

class Image;
class ShopItem_Spawnable;
class Text;
class TR_Chest;
class Transform;

// The treasure room's content values (rewards.json), declared once: the content reader fills
// them and the scene builder sets them whole.
struct TR_ChestManagerSettings {
    ShopCategoryItem _bestRewardCategory = ShopCategoryItem::HAT;
    std::vector<int> _possibleMoneyAmoutInChests{50};
};

class TR_ChestManager : public SceneSingleton<TR_ChestManager>, public TR_ChestManagerSettings {
  public:
    std::vector<Ref<TR_Chest>> _allChests;
    Ref<SceneObject> _bestRewardSpawn; // its transform is the stand
    Prefab bestRewardGO;
    // On a flat screen the best reward shows as its shop picture, turning like the model, with its
    // name (each may be absent).
    Ref<Image> _bestRewardPicture;
    Ref<Text> _bestRewardName;
    // Switched on once the chests are filled (their first frames come after).
    Ref<SceneObject> _chestsRoot;

    static constexpr float BestRewardTilt = -18;
    static constexpr float BestRewardScale = 1.5f;
    static constexpr float BestRewardTurnSpeed = 50;

    void Awake() override;
    void OnDestroy() override;

    bool AllChestsAreUnlocked() const;
    bool IsFilled() const { return filled; }
    // Fills the room (once per scene); the room's opening does it.
    void FillRoom();

  private:
    void InitializeChests();
    void SetBestReward();

    Subscription roomOpened;
    bool filled = false;
    Ref<ShopItem_Spawnable> bestReward;
};

} // namespace ps
