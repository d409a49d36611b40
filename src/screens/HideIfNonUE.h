#pragma once
// Shows its object only while the consent question applies to the player: once hidden it stays
// hidden for the life of the screen.
#include "platform/core/Component.h"

namespace ps {

class HideIfNonUE : public Component {
  public:
    void Update() override;
};

} // namespace ps
