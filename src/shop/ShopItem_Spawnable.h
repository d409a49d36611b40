#pragma once
// A hat. Its template is what the figure wears (none for the item that stands for no hat); the
// shop list shows its picture under the preview parent, or the "no hat" picture. Mystery hats
// are kept out of the list (and out of the random unlock) until won through a mystery gift or a
// chest.
#include "platform/core/Prefab.h"
#include "shop/ShopItem.h"

namespace ps {

class ShopItem_Spawnable : public ShopItem {
  public:
    bool _isMystery = true;
    Prefab _objectToSpawn;
    Ref<SceneObject> _previewParent;
    Ref<SceneObject> _noItemImage;

    const Prefab& ObjectToSpawn() const { return _objectToSpawn; }
    bool IsMystery() const { return _isMystery; }
    std::string Description() const override;

    void Init() override;
    void Unlock() override;
};

} // namespace ps
