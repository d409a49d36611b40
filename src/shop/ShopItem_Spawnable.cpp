#include "shop/ShopItem_Spawnable.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace ps {

std::string ShopItem_Spawnable::Description() const {
    return UniqueID() + " (ShopItem_Spawnable)";
}

void ShopItem_Spawnable::Init() {
    ShopItem::Init();
    // Hidden until won; a hat won is worn like any other, so it takes its place in the list.
    if (_isMystery && !IsUnlocked()) GameObject().SetActive(false);
    // The list is flat: the preview parent holds the hat's picture rather than a copy of the model.
    if (SceneObject* preview = _previewParent.Get()) preview->SetActive(static_cast<bool>(_objectToSpawn));
    if (!_objectToSpawn) {
        if (SceneObject* none = _noItemImage.Get()) none->SetActive(true);
        Log::Debug("Object to spawn is not set, it's ok if it's the no skin item");
    }
}

void ShopItem_Spawnable::Unlock() {
    ShopItem::Unlock();
    if (_isMystery) GameObject().SetActive(true);
}

} // namespace ps
