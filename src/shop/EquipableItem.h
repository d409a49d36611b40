#pragma once
// An item with a 3-D preview of its own under the item's button. A locked item's preview is
// drawn without its materials (a plain silhouette) until it is unlocked; selecting it shows its
// model on the shop's stage.
#include "platform/core/Prefab.h"
#include "shop/ShopItem.h"

namespace ps {

class EquipableItem : public ShopItem {
  public:
    Ref<SceneObject> EquipableItemPreviewParent;
    Prefab EquipableItemGO;

    std::string Description() const override { return UniqueID() + " (EquipableItem)"; }

    void Start() override;
    void Init() override;
    void Select() override;
    void Unlock() override;

  private:
    void SpawnPreview();
};

} // namespace ps
