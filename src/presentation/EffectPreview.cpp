/*
 * Keeps a row of badges matched to effect kinds. EditEffect looks for the kind in listEffect and
 * either updates that badge or builds one from the prefab; RemoveEffect destroys it and drops its
 * entry. Both first discard references to badges that no longer exist, because the searches
 * dereference what is left.
 */
#include "presentation/EffectPreview.h"

#include "effects/TileEffect.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "presentation/EffectElement.h"

#include <algorithm>

namespace ps {

namespace {

// Badges destroyed behind the preview's back (a cleared holder) read null: forget them.
void ForgetGone(std::vector<Ref<EffectElement>>& list) {
    std::erase_if(list, [](const Ref<EffectElement>& badge) { return !badge; });
}

} // namespace

void EffectPreview::InitEffectPreview() {
    if (SceneObject* holder = parentEffect.Get()) {
        // A local copy of the list, so destroying children cannot disturb the loop.
        const std::vector<Transform*> children = holder->GetTransform().Children();
        for (Transform* child : children)
            Destroy(&child->Object());
    }
    listEffect.clear();
}

void EffectPreview::EditEffect(TileEffect* _effect, std::int32_t amount) {
    if (!_effect) {
        Log::Error("EffectPreview: no template for the badge (count {})", amount);
        return;
    }
    ForgetGone(listEffect);
    for (const Ref<EffectElement>& badge : listEffect) {
        if (badge->type == _effect->type) {
            badge->Edit(amount);
            return;
        }
    }

    // Without a holder the badges go under the preview itself.
    SceneObject& holder = parentEffect ? *parentEffect : GameObject();
    Transform& at = holder.GetTransform();
    SceneObject* copy = Instantiate(effect, at.Position(), at.Rotation(), &at);
    EffectElement* badge = copy ? copy->GetComponentInChildren<EffectElement>(true) : nullptr;
    if (!badge) {
        Log::Error("EffectPreview: the badge template builds no EffectElement");
        // A copy without an EffectElement could not be found or removed through listEffect later,
        // so it is not left in the scene.
        if (copy) Destroy(copy);
        return;
    }
    badge->Init(_effect, amount);
    listEffect.emplace_back(badge);
}

void EffectPreview::RemoveEffect(typeTiles type) {
    ForgetGone(listEffect);
    auto found = std::find_if(listEffect.begin(), listEffect.end(),
                              [type](const Ref<EffectElement>& badge) { return badge->type == type; });
    if (found == listEffect.end()) return;
    (*found)->Remove();
    listEffect.erase(found);
}

} // namespace ps
