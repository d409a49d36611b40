/*
 * Works out the alpha and input flags that apply to an object. Effective climbs from it to the
 * root gathering live groups, then folds them with Apply from the outermost down.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/SceneObject.h"

#include <algorithm>

namespace ps {

void CanvasGroup::SetAlpha(float a) {
    alpha = std::clamp(a, 0.0f, 1.0f);
}

CanvasGroup::State CanvasGroup::Apply(const State& above) const {
    // Clamped again because alpha is a public field that can be written without SetAlpha.
    const float a = std::clamp(alpha, 0.0f, 1.0f);
    if (ignoreParentGroups) return {a, interactable, blocksRaycasts};
    return {above.alpha * a, above.interactable && interactable, above.blocksRaycasts && blocksRaycasts};
}

CanvasGroup::State CanvasGroup::Effective(const SceneObject& object) {
    // Collected bottom-up, applied top-down, so ignoreParentGroups cuts off exactly what is above.
    State state;
    std::vector<const CanvasGroup*> chain;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        bool stop = false;
        for (auto& c : t->Object().Components()) {
            auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (!g || !g->Enabled() || g->IsDestroying()) continue;
            chain.push_back(g);
            if (g->ignoreParentGroups) stop = true;
        }
        if (stop) break;
    }
    // Starts from the defaults (alpha 1, both flags true), so no groups means no change; 0.5 above
    // 0.4 gives 0.2.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        state = (*it)->Apply(state);
    return state;
}

} // namespace ps
