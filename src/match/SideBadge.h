#pragma once
// A side's badge on the gameplay screen as the side registers it (presentation/PlayerUI is one).
// The displays sit above the match, which knows them only by this.
#include "platform/core/Component.h"

namespace ps {

class Player;

class SideBadge : public Component {
  public:
    // Fills the badge from the side.
    virtual void Init(Player* player) = 0;
};

} // namespace ps
