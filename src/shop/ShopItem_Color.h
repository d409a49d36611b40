#pragma once
// A colour for the figure; its button shows a swatch of it.
#include "shop/ShopItem.h"

namespace ps {

class ShopItem_Color : public ShopItem {
  public:
    Ref<Image> _shopPreviewImage;
    Color _color = Color::White();

    const Color& GetColor() const { return _color; }
    std::string Description() const override { return UniqueID() + " (ShopItem_Color)"; }

    void Start() override;
    void Action() override;
};

} // namespace ps
