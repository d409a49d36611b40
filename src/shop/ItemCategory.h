#pragma once
// One category of the shop (hats, dances or colours): its page of the shop list, its items in
// display order and its current selection. Selecting an unlocked item equips it: the category's
// save file (named as the category, in the data folder) is rewritten at once with the whole save
// map. A locked item becomes the selection as a preview and is not saved; every shop exit puts
// the saved selection back.
//
// A save file that cannot be read, or holds no record of its category, is logged and set aside
// (renamed with a ".corrupt" suffix, never deleted) and the category wears its default item; so
// does one naming an item that is not unlocked (logged; the file is rewritten with the default).
#include "platform/core/Component.h"
#include "platform/core/Notification.h"
#include "platform/core/Ref.h"
#include "shop/ShopCategoryItem.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ps {

class ShopItem;

class ItemCategory : public Component {
  public:
    static inline thread_local Notification<> OnCategoryInitializedEvent;

    ShopCategoryItem _itemCategory = ShopCategoryItem::UNDEFINED;
    std::vector<Ref<ShopItem>> _items;
    Ref<ShopItem> _currentlySelectedItem;

    ShopCategoryItem ShopItemCategory() const { return _itemCategory; }
    const std::vector<Ref<ShopItem>>& Items() const { return _items; }
    ShopItem* CurrentlySelectedItem() const { return _currentlySelectedItem.Get(); }
    // The save file's name: the category's identifier.
    std::string PathSavedItem() const;

    void Awake() override;
    void OnDestroy() override;

    void Init();
    void Select(ShopItem* selectedItem);
    void DeletePrefs();
    // Puts back the equipped item from the save file (or the default item).
    void SelectAlreadyEquippedItem();
    // The same, with the equipped item the only one highlighted: the shop's draw leaves a
    // locked item previewed in the categories it did not land in.
    void ShowEquipped();

  private:
    std::optional<std::filesystem::path> SaveFile() const;
    ShopItem* DefaultItem() const;
    void SetAside(const std::filesystem::path& file, const std::string& why) const;

    Subscription shopExit;
};

} // namespace ps
