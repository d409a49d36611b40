#pragma once
// A side's row of lasting-effect badges (shield charges, poisoned turns left): at most one badge
// per kind, in order of first appearance, each showing its count.
#include "match/EffectDisplay.h"
#include "match/typeTiles.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <vector>

namespace ps {

class EffectElement;
class TileEffect;
class SceneObject;

class EffectPreview : public EffectDisplay {
  public:
    Ref<SceneObject> parentEffect;              // content: holder of the badges
    Prefab effect;                              // content: the badge (carries an EffectElement)
    std::vector<Ref<EffectElement>> listEffect; // the badges shown

    // Clears the holder (the side's set-up).
    void InitEffectPreview() override;
    // Adds the kind's badge or sets its count; `_effect` is the kind's template (for its icon).
    void EditEffect(TileEffect* _effect, std::int32_t amount) override;
    // Removes the kind's badge, when there is one.
    void RemoveEffect(typeTiles type) override;
};

} // namespace ps
