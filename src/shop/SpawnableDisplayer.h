#pragma once
// The node of the player's figure that wears the hat of the shop's current selection.
#include "platform/core/Component.h"
#include "shop/ShopCategoryItem.h"

namespace ps {

class SpawnableDisplayer : public Component {
  public:
    ShopCategoryItem _displayCategory = ShopCategoryItem::HAT;

    void UpdateDisplay();
};

} // namespace ps
