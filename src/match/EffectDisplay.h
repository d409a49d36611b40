#pragma once
// A side's row of lasting-effect badges as the match drives it (presentation/EffectPreview draws
// one). The displays sit above the match, which knows them only by this.
#include "match/typeTiles.h"
#include "platform/core/Component.h"

#include <cstdint>

namespace ps {

class TileEffect;

class EffectDisplay : public Component {
  public:
    // Clears the row (the side's set-up).
    virtual void InitEffectPreview() = 0;
    // Adds the kind's badge or sets its count; `_effect` is the kind's template (for its icon).
    virtual void EditEffect(TileEffect* _effect, std::int32_t amount) = 0;
    // Removes the kind's badge, when there is one.
    virtual void RemoveEffect(typeTiles type) = 0;
};

} // namespace ps
