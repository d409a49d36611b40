#pragma once
// Leaves the treasure room without more keys: the next game starts.
#include "platform/core/Component.h"

namespace ps {

class TR_NoThanksButton : public Component {
  public:
    void Action();
};

} // namespace ps
