/*
 * Swaps the object hanging on the figure; with no parent node or an empty template, the current
 * one stays.
 */
#include "shop/PlayerEquipables.h"

#include "platform/core/Prefab.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace ps {

void PlayerEquipables::SetEquipable(const Prefab& equipableObject) {
    SceneObject* parent = _playerVisualParent.Get();
    if (!parent || !equipableObject) return;
    // Old children go before the copy is made, since this loop would otherwise destroy the copy
    // too.
    for (Transform* child : parent->GetTransform().Children())
        Destroy(&child->Object());
    SceneObject* copy = Instantiate(equipableObject, &parent->GetTransform());
    copy->GetTransform().SetLocalPosition(Vec3(0));
    copy->GetTransform().SetLocalScale(Vec3(1));
    copy->SetActive(true);
}

} // namespace ps
