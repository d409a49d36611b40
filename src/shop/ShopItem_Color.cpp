/*
 * Paints the button's swatch with the item's colour and logs presses on top of selecting.
 */
#include "shop/ShopItem_Color.h"

#include "platform/core/Log.h"
#include "platform/ui/Image.h"

namespace ps {

void ShopItem_Color::Start() {
    if (Image* swatch = _shopPreviewImage.Get()) swatch->color = _color;
}

void ShopItem_Color::Action() {
    Select();
    Log::Debug("CLICKED ON COLOR");
}

} // namespace ps
