#pragma once
// A side's badge on the gameplay screen: its name and ranked points, filled when the side
// registers it.
#include "match/SideBadge.h"
#include "platform/core/Ref.h"

namespace ps {

class Player;
class Text;

class PlayerUI : public SideBadge {
  public:
    Ref<Text> namePlayer;
    Ref<Text> rankedPlayer;

    void Init(Player* player) override;
};

} // namespace ps
