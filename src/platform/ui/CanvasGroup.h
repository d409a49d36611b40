#pragma once
// A display group: fades and switches off input for a whole subtree. The values that apply to an
// element combine every group on it and its ancestors: alpha multiplies, interactable and
// blocksRaycasts are and-ed, and a group with ignoreParentGroups starts afresh.
//
// blocksRaycasts false lets presses fall through to what lies below; interactable false keeps the
// presses (the elements still block) but no handler acts on them.
#include "platform/core/Component.h"

namespace ps {

class SceneObject;

class CanvasGroup : public Component {
  public:
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
        bool operator==(const State&) const = default;
    };

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float Alpha() const { return alpha; }
    void SetAlpha(float a); // clamped to 0..1; tweens use it

    // Combines this group into what applies above it.
    State Apply(const State& above) const;
    // What applies to `object` (its own groups and its ancestors').
    static State Effective(const SceneObject& object);
};

} // namespace ps
