/*
 * Hangs a copy of the item's model under its button and rebuilds that copy when the item is
 * unlocked. Init and Unlock both go through SpawnPreview, which looks at IsUnlocked to choose
 * between the full model and the silhouette.
 */
#include "shop/EquipableItem.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "shop/ShopPreviewDisplayer.h"

namespace ps {

void EquipableItem::Start() {
    Log::Debug(" AT START : {}", EquipableItemGO.Name());
}

void EquipableItem::Init() {
    ShopItem::Init();
    SpawnPreview();
}

void EquipableItem::SpawnPreview() {
    SceneObject* parent = EquipableItemPreviewParent.Get();
    // Without a parent node or a model the item simply has no preview.
    if (!parent || !EquipableItemGO) return;
    SceneObject* copy = Instantiate(EquipableItemGO, &parent->GetTransform());
    copy->GetTransform().SetLocalPosition(Vec3(0));
    copy->GetTransform().SetLocalRotation(Quat(1, 0, 0, 0));
    copy->GetTransform().SetLocalScale(Vec3(1));
    copy->SetActive(true);
    if (IsUnlocked()) return;
    // Plain and skinned meshes are separate renderer types, so both need their materials cleared
    // for a full silhouette.
    for (MeshRenderer* mesh : copy->GetComponentsInChildren<MeshRenderer>(true))
        mesh->SetMaterials({});
    for (SkinnedMeshRenderer* mesh : copy->GetComponentsInChildren<SkinnedMeshRenderer>(true))
        mesh->SetMaterials({});
}

void EquipableItem::Select() {
    Log::Debug("{}", EquipableItemGO.Name());
    ShopItem::Select();
    if (ShopPreviewDisplayer* stage = ShopPreviewDisplayer::Instance)
        stage->DisplayEquipableItem(EquipableItemGO, IsUnlocked());
}

void EquipableItem::Unlock() {
    // The base call comes first because SpawnPreview asks IsUnlocked. The old copy is removed
    // before the new one is made; otherwise the loop would destroy the new one as well.
    ShopItem::Unlock();
    if (SceneObject* parent = EquipableItemPreviewParent.Get())
        for (Transform* child : parent->GetTransform().Children())
            Destroy(&child->Object());
    SpawnPreview();
}

} // namespace ps
