#pragma once
// A tab of the shop: pressing it shows its category's page.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Notification.h"
#include "platform/core/Ref.h"
#include "shop/ShopCategoryItem.h"

namespace ps {

class Image;

class ShopTab : public Component {
  public:
    static inline thread_local Notification<ShopTab*> OnTabSelectedEvent;

    ShopCategoryItem _tabCategory = ShopCategoryItem::UNDEFINED;
    Ref<Image> _tabImage; // its own image, fetched when it is created

    ShopCategoryItem TabCategory() const { return _tabCategory; }

    void Awake() override;
    void OnTabClicked();
    void SetColor(const Color& tabColor);
};

} // namespace ps
