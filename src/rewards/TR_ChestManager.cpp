/*
 * Draws the contents of the chests the first time the room opens. The notification from
 * TR_KeyManager leads to FillRoom, which has InitializeChests pick the skin chest and the gold
 * amounts, then SetBestReward show the item that was picked, and last switches the chests on. The
 * order matters, as SetBestReward reads the bestReward and bestRewardGO that InitializeChests
 * leaves behind.
 */
#include "rewards/TR_ChestManager.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/RotationScript.h"
#include "rewards/TR_Chest.h"
#include "rewards/TR_KeyManager.h"
#include "shop/ShopItem_Spawnable.h"
#include "shop/ShopManager.h"

namespace ps {

void TR_ChestManager::Awake() {
    roomOpened = TR_KeyManager::OnChestRoomOpenedEvent.Subscribe([this] { FillRoom(); });
}

void TR_ChestManager::OnDestroy() {
    // The event is static and its handler holds this, so the subscription must end with the
    // component.
    roomOpened.Reset();
}

bool TR_ChestManager::AllChestsAreUnlocked() const {
    // Empty references are passed over, so a list with no chests counts as all unlocked.
    for (const Ref<TR_Chest>& chest : _allChests)
        if (chest && !chest->HasBeenRecolted()) return false;
    return true;
}

void TR_ChestManager::FillRoom() {
    // Opening the room again in the same scene must not draw afresh: chests already collected
    // would be given new contents.
    if (filled) return;
    filled = true;
    InitializeChests();
    SetBestReward();
    if (SceneObject* chests = _chestsRoot.Get()) chests->SetActive(true);
}

void TR_ChestManager::InitializeChests() {
    if (_allChests.empty()) return;
    const int skinIndex = Random::Range(0, static_cast<int>(_allChests.size()));
    ShopManager* shop = ShopManager::Instance();
    if (!shop->IsSetUp()) shop->SetUp();
    for (int i = 0; i < static_cast<int>(_allChests.size()); ++i) {
        TR_Chest* chest = _allChests[static_cast<std::size_t>(i)].Get();
        if (!chest) continue;
        if (i == skinIndex) {
            // Null when the category has nothing left; the chest then falls through to the gold
            // draw below.
            if (ShopItem_Spawnable* item = shop->GetRandomItemNotUnlocked(_bestRewardCategory)) {
                bestRewardGO = item->ObjectToSpawn();
                bestReward.Reset(item);
                chest->SetSkinChest(item);
                continue;
            }
            Log::Error("No {} left to unlock : the best reward chest holds gold",
                       EnumName(_bestRewardCategory));
        }
        // An empty list has no index to draw, so the chest holds 0 gold.
        if (_possibleMoneyAmoutInChests.empty()) {
            chest->SetMoneyChest(0);
            continue;
        }
        // Each draw is independent, so amounts can repeat; the default list {50} gives 50 every
        // time.
        const int draw = Random::Range(0, static_cast<int>(_possibleMoneyAmoutInChests.size()));
        chest->SetMoneyChest(_possibleMoneyAmoutInChests[static_cast<std::size_t>(draw)]);
    }
}

namespace {

// The same turn for the model and the picture: tilted back, larger, turning about its upright.
void ShowOnStand(Transform& t, float tilt, float scale, float turnSpeed) {
    t.SetLocalRotation(math::Euler(tilt, 0, 0));
    t.SetLocalScale({scale, scale, scale});
    t.Object().AddComponent<RotationScript>()->rotationSpeed = {0, turnSpeed, 0};
}

} // namespace

void TR_ChestManager::SetBestReward() {
    ShopItem_Spawnable* item = bestReward.Get();
    if (Image* picture = _bestRewardPicture.Get(); picture && item) {
        picture->sprite = item->PictureName();
        picture->GameObject().SetActive(true);
        ShowOnStand(picture->GetTransform(), BestRewardTilt, BestRewardScale, BestRewardTurnSpeed);
    }
    if (Text* name = _bestRewardName.Get(); name && item) {
        name->text = item->DisplayName();
        name->GameObject().SetActive(true);
    }
    SceneObject* stand = _bestRewardSpawn.Get();
    // An item without a model still has its picture and name, shown above.
    if (!bestRewardGO || !stand) return;
    Transform* spawn = &stand->GetTransform();
    SceneObject* model = Instantiate(bestRewardGO, spawn->Position(), Quat(1, 0, 0, 0), spawn);
    if (!model) return;
    model->SetActive(true);
    ShowOnStand(model->GetTransform(), BestRewardTilt, BestRewardScale, BestRewardTurnSpeed);
}

} // namespace ps
