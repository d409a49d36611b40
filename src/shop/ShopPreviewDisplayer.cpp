/*
 * Clears the node's children and puts a copy of the given template at its origin.
 */
#include "shop/ShopPreviewDisplayer.h"

#include "platform/core/Prefab.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace ps {

void ShopPreviewDisplayer::DisplayEquipableItem(const Prefab& EquipableGO, bool isEquipableUnlocked) {
    (void)isEquipableUnlocked;
    for (Transform* child : GetTransform().Children())
        Destroy(&child->Object());
    // Checked after the clearing, so an empty template leaves the stage bare.
    if (!EquipableGO) return;
    SceneObject* copy = Instantiate(EquipableGO, &GetTransform());
    copy->GetTransform().SetLocalPosition(Vec3(0));
    copy->SetActive(true);
}

} // namespace ps
