#pragma once
// The plain go-to-chest-room button. Its own press does nothing: the screen it sits on decides
// what the press opens.
#include "platform/core/Component.h"

namespace ps {

class TR_GoToChestRoomButton : public Component {
  public:
    void Action();
};

} // namespace ps
