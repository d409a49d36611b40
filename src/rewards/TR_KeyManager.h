#pragma once
// The treasure keys: how many the player holds (at most the maximum), their stored copy under
// "CurrentTreasureKeyNumber", and the notifications the key displays follow. Keys added are not
// stored by themselves: whoever grants them stores them (SaveKeyPrefab) when they are won for
// good, and a key spent is stored at once.
//
// The chest room is the TREASURE_ROOM screen; leaving it reloads the scene (the next game).
#include "common/SceneSingleton.h"
#include "platform/core/Notification.h"

#include <cstdint>
#include <string_view>

namespace ps {

// The treasure keys' content values (rewards.json), declared once: the content reader fills
// them and the scene builder sets them whole.
struct TR_KeyManagerSettings {
    std::int32_t _maxKeyNumber = 3;
};

class TR_KeyManager : public SceneSingleton<TR_KeyManager>, public TR_KeyManagerSettings {
  public:
    using OnKeyUsed = Notification<>;
    using OnChestRoomOpened = Notification<>;
    static inline thread_local OnKeyUsed OnKeyUsedEvent;
    static inline thread_local OnChestRoomOpened OnChestRoomOpenedEvent;

    std::int32_t _currentKeyNumber = 0;
    static constexpr std::string_view CURRENT_TREASURE_KEY_NUMBER_KEY = "CurrentTreasureKeyNumber";
    // Keys the room gives on entering, up to the maximum.
    static constexpr std::int32_t KeysOnOpening = 3;

    std::int32_t MaxKeyNumber() const { return _maxKeyNumber; }
    std::int32_t CurrentKeyNumber() const { return _currentKeyNumber; }
    bool HasKeyLeft() const { return _currentKeyNumber > 0; }
    bool canOpenChestRoom() const { return _currentKeyNumber >= _maxKeyNumber; }

    // Reads the stored count. Also run by the first caller that needs the count before the
    // manager's first frame (the displays' own first frames may come before it).
    void Start() override;
    void ReadStoredKeys();
    // Developer shortcut: P opens the treasure room from anywhere.
    void Update() override;

    void AddKey(std::int32_t keysToAdd);
    void UseKey();
    void SaveKeyPrefab();
    void OpenChestRoom();
    void CloseChestRoom();

  private:
    bool read = false;
};

} // namespace ps
