#pragma once
// Leaves the finished treasure room: the next game starts.
#include "platform/core/Component.h"

namespace ps {

class TR_HomeButton : public Component {
  public:
    void Action();
};

} // namespace ps
