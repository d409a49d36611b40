#pragma once
// The floating number of a life change as the match starts it (presentation/DMG_Effect is one,
// on the board's template). The displays sit above the match, which knows them only by this.
#include "platform/core/Component.h"

#include <cstdint>

namespace ps {

class LifeChangeDisplay : public Component {
  public:
    virtual void PlayEffect(std::int32_t dmg) = 0;
};

} // namespace ps
