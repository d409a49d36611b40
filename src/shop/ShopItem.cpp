/*
 * Keeps one shop button's lock, look and selection in step. The lock is not cached: IsUnlocked
 * asks PlayerPrefs each time, under the key built from the object's name, and the badge is
 * refreshed from the answer. Select works on locked items too and passes the item on to its
 * category, which is how a draw can step over candidates. An unlock is either written and shown at
 * once by Unlock, or written by StoreUnlockForReveal and shown by a later Unlock.
 */
#include "shop/ShopItem.h"

#include "common/VibrationManager.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "shop/ItemCategory.h"

#include <cctype>

namespace ps {

const std::string& ShopItem::UniqueID() const {
    return GameObject().name;
}

std::string ShopItem::Key_Unlocked() const {
    return std::string(KeyPrefix) + UniqueID();
}

bool ShopItem::IsUnlocked() const {
    // Comes before the stored flag because StoreUnlockForReveal has already written 1; without it
    // the prize would show as won while the draw still runs.
    if (awaitingReveal) return false;
    return PlayerPrefs::GetInt(Key_Unlocked(), 0) == 1 || _isUnlockByDefault;
}

std::string ShopItem::DisplayName() const {
    std::string name = _displayName.empty() ? UniqueID() : _displayName;
    // The cast to unsigned char is needed because toupper is undefined for negative char values,
    // such as bytes of accented letters.
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::string ShopItem::PictureName() const {
    return "ShopPicture_" + UniqueID();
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
                        if (list) list->scrollingEnabled = true;
                    });
    }
    // From here on locked and unlocked items are treated alike.
    VibrationManager::VibrateLight();
    Highlight(true);
    if (ItemCategory* category = _parentCategory.Get()) category->Select(this);
}

void ShopItem::Deselect() {
    Highlight(false);
}

void ShopItem::Highlight(bool selected) {
    if (Image* back = ButtonBackground.Get()) back->color = selected ? SelectedColor : DeselectedColor;
}

void ShopItem::Unlock() {
    // Stored already when the draw began: the flag is not written twice.
    if (!awaitingReveal) PlayerPrefs::SetInt(Key_Unlocked(), 1);
    awaitingReveal = false;
    if (SceneObject* badge = _lockedImage.Get()) badge->SetActive(false);
}

void ShopItem::StoreUnlockForReveal() {
    PlayerPrefs::SetInt(Key_Unlocked(), 1);
    awaitingReveal = true;
}

void ShopItem::SetShopItemCategory(ItemCategory* category) {
    _parentCategory.Reset(category);
}

} // namespace ps
