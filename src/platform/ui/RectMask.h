#pragma once
// Clips its subtree to its own rectangle: what lies outside is neither drawn (the renderer uses
// the draw list's clip rectangle as a scissor) nor hit by presses. Scroll list viewports use it.
#include "platform/core/Component.h"

namespace ps {

class RectMask : public Component {
  public:
    void Awake() override;
};

} // namespace ps
