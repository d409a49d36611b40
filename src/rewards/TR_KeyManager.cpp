/*
 * Holds the key count and tells the displays when it changes. Each method that alters or stores
 * the count calls ReadStoredKeys first, so none works from the field's initial zero. UseKey stores
 * its result; AddKey leaves that to SaveKeyPrefab.
 */
#include "rewards/TR_KeyManager.h"

#include "common/UIController.h"
#include "match/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"
#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"

#include <algorithm>

namespace ps {

void TR_KeyManager::Start() {
    ReadStoredKeys();
}

void TR_KeyManager::Update() {
    if (Input::GetKeyDown(KeyCode::P)) OpenChestRoom();
}

void TR_KeyManager::ReadStoredKeys() {
    // Reading twice would put the stored count back over keys added since and not yet stored.
    if (read) return;
    read = true;
    // More keys than a set holds cannot be earned: a count above it is a damaged store.
    _currentKeyNumber =
        PlayerPrefs::GetIntInRange(CURRENT_TREASURE_KEY_NUMBER_KEY, 0, 0, std::max(0, _maxKeyNumber));
}

void TR_KeyManager::AddKey(std::int32_t keysToAdd) {
    ReadStoredKeys();
    if (_currentKeyNumber >= _maxKeyNumber) {
        Log::Error("Can't add more key : current key number would be higher than max key number");
        return;
    }
    // Holding 2 of 3 and adding 3 gives 3; the saturating sum keeps a huge amount from wrapping
    // below zero.
    _currentKeyNumber = std::min(_maxKeyNumber, Saturating::Add(_currentKeyNumber, keysToAdd));
    OnKeyUsedEvent.Raise();
}

void TR_KeyManager::UseKey() {
    ReadStoredKeys();
    if (_currentKeyNumber <= 0) {
        Log::Error("Can't use any key : current key number = 0");
        return;
    }
    --_currentKeyNumber;
    OnKeyUsedEvent.Raise();
    PlayerPrefs::SetInt(CURRENT_TREASURE_KEY_NUMBER_KEY, _currentKeyNumber);
}

void TR_KeyManager::SaveKeyPrefab() {
    ReadStoredKeys();
    PlayerPrefs::SetInt(CURRENT_TREASURE_KEY_NUMBER_KEY, _currentKeyNumber);
}

void TR_KeyManager::OpenChestRoom() {
    ReadStoredKeys();
    // The screen comes first because its key display ignores notifications while inactive. The
    // chests are filled next, then the keys arrive and the display draws them.
    if (UIController* ui = UIController::Instance) ui->ShowPanelInstantly(UIPanelName::TREASURE_ROOM, true);
    OnChestRoomOpenedEvent.Raise();
    AddKey(KeysOnOpening);
}

void TR_KeyManager::CloseChestRoom() {
    // The next game, as after a match (the match controller also puts the time scale back).
    if (GameManager* gm = GameManager::Instance)
        gm->Retry();
    else
        GetScene().RequestReload();
}

} // namespace ps
