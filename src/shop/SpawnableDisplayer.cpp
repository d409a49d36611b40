/*
 * Rebuilds the hat on the figure from the shop's current selection each time UpdateDisplay is
 * called.
 */
#include "shop/SpawnableDisplayer.h"

#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "shop/ShopItem_Spawnable.h"
#include "shop/ShopManager.h"

namespace ps {

void SpawnableDisplayer::UpdateDisplay() {
    // The old hat goes before the checks, so the early returns below leave the figure bareheaded.
    for (Transform* child : GetTransform().Children())
        Destroy(&child->Object());
    if (_displayCategory != ShopCategoryItem::HAT) {
        Log::Error("Display Category is invalid on the Spawnable Displayer {}", GameObject().name);
        return;
    }
    const auto* hat = dynamic_cast<const ShopItem_Spawnable*>(
        ShopManager::Instance()->GetCurrentlySelectedItem(ShopCategoryItem::HAT));
    // The cast also gives null when nothing is selected, so that case ends here too.
    if (!hat || !hat->ObjectToSpawn()) {
        Log::Debug("OBJECT TO SPAWN IS NOT SET, IT IS ONLY OK IF YOU WANT TO SET THE SKIN TO NO SKIN");
        return;
    }
    Transform& node = GetTransform();
    Instantiate(hat->ObjectToSpawn(), node.Position(), node.Rotation(), &node);
}

} // namespace ps
