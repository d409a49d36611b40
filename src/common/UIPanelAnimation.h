#pragma once
// A per-panel animation, placed on the panel's own object: the panel calls these hooks on every
// show and hide, with the duration of the fade (0 for instant ones). The base does nothing.
#include "platform/core/Component.h"

namespace ps {

class UIPanelAnimation : public Component {
  public:
    virtual void ShowAnimation(float animDuration);
    virtual void HideAnimation(float animDuration);
};

} // namespace ps
