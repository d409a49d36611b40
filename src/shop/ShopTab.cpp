/*
 * Announces a click through the shared event; the listener chooses the page and colours the tab
 * through SetColor.
 */
#include "shop/ShopTab.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace ps {

void ShopTab::Awake() {
    _tabImage.Reset(GameObject().GetComponent<Image>());
}

void ShopTab::OnTabClicked() {
    OnTabSelectedEvent.Raise(this);
}

void ShopTab::SetColor(const Color& tabColor) {
    if (Image* image = _tabImage.Get()) image->color = tabColor;
}

} // namespace ps
