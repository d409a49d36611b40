#pragma once
// A key pick-up: collecting it adds one key (up to the maximum).
#include "platform/core/Component.h"

namespace ps {

class TR_Key : public Component {
  public:
    void RecoltKey();

  private:
    void KeyRecoltedAnimation();
};

} // namespace ps
