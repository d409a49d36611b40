#pragma once
// An item of the shop: the button of one cosmetic in its category's list. It is locked or
// unlocked (for good, stored under "SHOP_" + its id); selecting it highlights it and hands it
// to its category, which equips it when it is unlocked and only previews it otherwise.
//
// Its id is the name of its object, so the content's item names are the ids the save files keep.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"
#include "shop/ShopCategoryItem.h"

#include <string>

namespace ps {

class Image;
class ItemCategory;
class SceneObject;

class ShopItem : public Component {
  public:
    Ref<Image> ButtonBackground;
    Color SelectedColor = Color::White();
    Color DeselectedColor = Color(1, 1, 1, 0.5f);
    Ref<SceneObject> _lockedImage;
    bool _isUnlockByDefault = false;
    Ref<ItemCategory> _parentCategory;
    // What the player reads (a won item's notice, a chest, the gift); empty: the id.
    std::string _displayName;

    static constexpr std::string_view KeyPrefix = "SHOP_";
    static constexpr float ShakeDuration = 0.3f;

    const std::string& UniqueID() const;
    std::string Key_Unlocked() const;
    bool IsUnlocked() const;
    // Its name in capitals, as the screens write their words.
    std::string DisplayName() const;
    // The sprite of its flat picture (hats and dances): what the list, the chests and the gift show.
    std::string PictureName() const;
    // For the log: the id and the kind of item.
    virtual std::string Description() const;

    void Awake() override;

    virtual void Init();
    virtual void Action();
    virtual void TryEquip() {}
    virtual void Deselect();
    // Only the background's colour, selected or not (no haptic, nothing handed to the category).
    void Highlight(bool selected);
    virtual void Select();
    virtual void Unlock();
    // The shop's draw stores its prize before it animates, with the payment, so a game ended
    // during the draw keeps both; the item reads and looks locked until Unlock shows it.
    void StoreUnlockForReveal();
    bool AwaitsReveal() const { return awaitingReveal; }

    void SetShopItemCategory(ItemCategory* category);

  private:
    Tween shake;
    bool awaitingReveal = false;
};

} // namespace ps
