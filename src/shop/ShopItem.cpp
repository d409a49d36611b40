/*
 * Ties an item's lock state, its button's look and its category together. The stored flag is read
 * through IsUnlocked, written by Unlock and mirrored by the locked badge, which Init sets from it.
 * A press goes through Action to Select, which colours the button and passes the item to its
 * category, whether locked or not.
 */
#include "shop/ShopItem.h"

#include "platform/core/SceneObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "screens/VibrationManager.h"
#include "shop/ItemCategory.h"

namespace ps {

const std::string& ShopItem::UniqueID() const {
    return GameObject().name;
}

std::string ShopItem::Key_Unlocked() const {
    // An object named "Cap" is stored as "SHOP_Cap"; renaming the object therefore loses its saved
    // unlock.
    return std::string(KeyPrefix) + UniqueID();
}

bool ShopItem::IsUnlocked() const {
    // Items unlocked by default count as unlocked with nothing stored.
    return PlayerPrefs::GetInt(Key_Unlocked(), 0) == 1 || _isUnlockByDefault;
}

std::string ShopItem::Description() const {
    return UniqueID() + " (ShopItem)";
}

void ShopItem::Awake() {
    Init();
}

void ShopItem::Init() {
    if (SceneObject* badge = _lockedImage.Get()) badge->SetActive(!IsUnlocked());
}

void ShopItem::Action() {
    Select();
}

void ShopItem::Select() {
    if (!IsUnlocked()) {
        // A locked item shakes "no"; the list must not scroll away under the shake.
        ScrollRect* list = GameObject().GetComponentInParent<ScrollRect>();
        if (list) list->scrollingEnabled = false;
        shake.Kill(true);
        shake = Tweens::ShakePosition(GetTransform(), ShakeDuration, 10, 30, 90, false, true)
                    .OnComplete([list = Ref<ScrollRect>(list)] {
                        // The reference is checked because an item outside a ScrollRect has no
                        // list to release.
                        if (list) list->scrollingEnabled = true;
                    });
    }
    VibrationManager::VibrateLight();
    if (Image* back = ButtonBackground.Get()) back->color = SelectedColor;
    if (ItemCategory* category = _parentCategory.Get()) category->Select(this);
}

void ShopItem::Deselect() {
    if (Image* back = ButtonBackground.Get()) back->color = DeselectedColor;
}

void ShopItem::Unlock() {
    PlayerPrefs::SetInt(Key_Unlocked(), 1);
    if (SceneObject* badge = _lockedImage.Get()) badge->SetActive(false);
}

void ShopItem::SetShopItemCategory(ItemCategory* category) {
    _parentCategory.Reset(category);
}

} // namespace ps
