/*
 * Chooses the next screen after a win and after the gift screen, from the keys held and the gifts
 * left. The key manager and the mystery manager must exist by then, as both are used unchecked.
 */
#include "rewards/RewardsRoute.h"

#include "match/GameManager.h"
#include "rewards/MysteryManager.h"
#include "rewards/TR_GameplayKeyDisplayer.h"
#include "rewards/TR_Key.h"
#include "rewards/TR_KeyManager.h"

namespace ps {

void RewardsRoute::Awake() {
    Instance = this;
}

void RewardsRoute::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void RewardsRoute::AfterWin() {
    TR_KeyManager* keys = TR_KeyManager::Instance();
    // The full-set test comes before each key, so collecting stops as soon as the room can open.
    if (TR_Key* key = _winKey.Get())
        for (std::int32_t i = 0; i < keysPerWin && !keys->canOpenChestRoom(); ++i)
            key->RecoltKey();
    keys->SaveKeyPrefab();
    if (TR_GameplayKeyDisplayer* counter = _keyCounter.Get())
        counter->UpdateKeyDisplay(keys->CurrentKeyNumber());
    MysteryManager* gifts = MysteryManager::Instance();
    // With no gift and too few keys, DisplayMysteryPanel's no-gift path starts the next game.
    if (!gifts->GiftOnOffer() && keys->canOpenChestRoom()) {
        keys->OpenChestRoom();
        return;
    }
    gifts->DisplayMysteryPanel();
}

void RewardsRoute::AfterGift() {
    TR_KeyManager* keys = TR_KeyManager::Instance();
    if (keys->canOpenChestRoom()) {
        keys->OpenChestRoom();
        return;
    }
    if (GameManager* gm = GameManager::Instance)
        gm->Retry();
    else
        GetScene().RequestReload();
}

} // namespace ps
