#pragma once
// The shop: its categories and tabs, the price of a random unlock and the unlock itself, and the
// notifications the figure, the counters and the other screens follow. The manager sits on the
// shop screen's object, so its stage is shown exactly while the screen is.
//
// A random unlock is paid for and its prize drawn and stored at once, both in one write of the
// preference store (a game ended during the draw keeps the payment and the prize); then a short
// animation runs over the candidates (each step highlighted and worn by the figure) and lands on
// the prize, which is shown unlocked and equipped, on its own page. The price rises with the
// number of items owned, as the price table says; the table's last price holds once it runs out.
#include "common/SceneSingleton.h"
#include "platform/core/Notification.h"
#include "platform/core/Ref.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tween.h"
#include "shop/DictionaryToJson.h"
#include "shop/ShopCategoryItem.h"

#include <string_view>
#include <vector>

namespace ps {

class ItemCategory;
class SceneObject;
class ShopItem;
class ShopItem_Spawnable;
class ShopTab;

// The shop's content values (shop.json), declared once: the content reader fills them and the
// shop screen's builder sets them whole.
struct ShopManagerSettings {
    bool _unlockRandomPerCategories = false;
    std::vector<int> _unlockPrice; // by unlocks made; none: free
    Color _tabSelectedColor = Color::Hex(0xFFD166);
    Color _tabUnselectedColor = Color::Hex(0x3A4262);
    int _randomMovesBeforeUnlocking = 10;
    float _randomAnimationDuration = 3;
    Ease _randomAnimationEase = Ease::OutBack;
};

class ShopManager : public SceneSingleton<ShopManager>, public ShopManagerSettings {
  public:
    static inline thread_local Notification<ShopItem*> OnItemUnlocked;
    static inline thread_local Notification<> OnShopUpdateEvent;
    static inline thread_local Notification<> OnShopExitEvent;
    static inline thread_local Notification<> OnShopOpenedEvent;

    // Why the unlock button cannot draw now (None: it can).
    enum class UnlockRefusal { None, Busy, AllOwned, OnlyMysteryLeft, PageComplete, NotEnoughGold };

    std::vector<Ref<ItemCategory>> _itemCategories;
    Ref<SceneObject> SHOP_WORLD_GO;
    std::vector<Ref<ShopTab>> _shopTabs;
    Ref<ShopTab> _currentlySelectedTab;
    Ref<ItemCategory> _currentCategorySelected;
    bool _canInteract = true;
    std::vector<Ref<ShopItem>> _availableItems;
    std::vector<Ref<ShopItem>> _unlockableItems;
    int randomMoves = 0;
    int lastT = -1;

    bool UnlockRandomPerCategories() const { return _unlockRandomPerCategories; }
    ItemCategory* CurrentCategorySelected() const { return _currentCategorySelected.Get(); }
    bool CanInteract() const { return _canInteract; }
    const std::vector<Ref<ShopItem>>& AvailableItems() const { return _availableItems; }
    ps::SaveDictionnary& SaveDictionnary() { return _saveDic; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The set-up of the first frame: the categories read back their equipped items, the first
    // tab is selected and the shop screen is hidden. Runs once; whoever needs the shop's items
    // before that (its counter) may run it early.
    void SetUp();
    bool IsSetUp() const { return setUp; }

    void OpenShop();
    void OnShopExitButton();
    void OnTabSelected(ShopTab* tab);
    void TryUnlockRandom();
    void UnlockRandomItem();
    void UnlockItem();
    void UpdateShop();

    UnlockRefusal WhyNoUnlock() const;
    ShopItem* GetCurrentlySelectedItem(ShopCategoryItem categoryType) const;
    int UnlockedItems() const;
    int CurrentUnlockPrice() const;
    std::vector<ShopItem_Spawnable*> NotUnlockedMysteryItem() const;
    ShopItem_Spawnable* GetRandomItemNotUnlocked(ShopCategoryItem itemCategory);
    void ResetShopPrefs();

  private:
    std::vector<ShopItem*> Pool() const;
    ItemCategory* FirstCategoryOf(ShopCategoryItem type) const;
    // After a draw: the prize's page is the one shown, and every other category drops the
    // locked item the draw left previewed there.
    void ShowPrize(ShopItem& prize);
    static void ReportEvent(std::string_view event);

    ps::SaveDictionnary _saveDic{{ShopCategoryItem::ANIMATION, "AnimationKey"},
                                 {ShopCategoryItem::HAT, "HatKey"},
                                 {ShopCategoryItem::COLOR, "ColorKey"}};
    bool setUp = false;
    Subscription tabSelected;
    Tween unlockAnimation;
    Ref<ShopItem> drawPrize; // stored as the draw began, shown when it lands
};

} // namespace ps
