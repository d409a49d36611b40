#pragma once
// The shop's close button: back to the screen the shop was opened from, the previews dropped.
#include "platform/core/Component.h"

namespace ps {

class BUTTON_CloseShop : public Component {
  public:
    void Action();
};

} // namespace ps
