#pragma once
// What comes between a won match and the next game: the win's keys are collected (and stored at
// once, so a crash loses none), then the mystery gift screen shows the gauge the level filled;
// leaving it goes to the treasure room when a full set of keys is held, otherwise to the next
// game. With no gift left and a full set, the room comes straight after the win.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>

namespace ps {

class TR_GameplayKeyDisplayer;
class TR_Key;

// The route's content values (rewards.json), declared once: the content reader fills
// them and the scene builder sets them whole.
struct RewardsRouteSettings {
    std::int32_t keysPerWin = 1;
};

class RewardsRoute : public Component, public RewardsRouteSettings {
  public:
    static inline thread_local RewardsRoute* Instance = nullptr;

    Ref<TR_Key> _winKey;                      // the key pick-up of a won match
    Ref<TR_GameplayKeyDisplayer> _keyCounter; // on the gift screen

    void Awake() override;
    void OnDestroy() override;

    // After the win's gold is collected.
    void AfterWin();
    // The gift screen's continue and no-thanks.
    void AfterGift();
};

} // namespace ps
