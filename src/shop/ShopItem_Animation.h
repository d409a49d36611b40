#pragma once
// A dance: the trigger that sets the figure dancing.
#include "shop/ShopItem.h"

namespace ps {

class ShopItem_Animation : public ShopItem {
  public:
    std::string _animationName;

    const std::string& AnimationName() const { return _animationName; }
    std::string Description() const override { return UniqueID() + " (ShopItem_Animation)"; }
};

} // namespace ps
