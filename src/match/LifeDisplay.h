#pragma once
// A side's life bar as the match drives it (presentation/LifePreview draws one). The displays
// sit above the match, which knows them only by this.
#include "platform/core/Component.h"

#include <cstdint>

namespace ps {

class LifeDisplay : public Component {
  public:
    virtual void InitLife(float maxLife) = 0;
    // lifePourcent: life / maximum, 0 to 1; currentLife: the life truncated.
    virtual void SetLife(float lifePourcent, std::int32_t currentLife) = 0;
    virtual void DisplayLife(bool display) = 0;
};

} // namespace ps
