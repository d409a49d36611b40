/*
 * Runs the shop screen: it gathers the categories' items, switches pages with the tabs, and sells
 * random unlocks. SetUp must have filled _availableItems before counts, prices or draws mean
 * anything. TryUnlockRandom checks and takes the payment, UnlockRandomItem picks and stores the
 * prize, and UnlockItem reveals it, either at once or when the animation completes. _canInteract
 * stays false in between, so a second draw cannot be bought meanwhile.
 */
#include "shop/ShopManager.h"

#include "common/GameSounds.h"
#include "common/UIController.h"
#include "match/Extender.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "services/SDKEventManager.h"
#include "shop/CurrencyManager.h"
#include "shop/ItemCategory.h"
#include "shop/ShopItem.h"
#include "shop/ShopItem_Spawnable.h"
#include "shop/ShopTab.h"

#include <algorithm>
#include <cmath>

namespace ps {

void ShopManager::Awake() {
    tabSelected = ShopTab::OnTabSelectedEvent.Subscribe([this](ShopTab* tab) { OnTabSelected(tab); });
}

// The event is static and its handler captures a bare this, so the subscription has to end with
// the manager.
void ShopManager::OnDestroy() {
    tabSelected.Reset();
}

void ShopManager::Start() {
    SetUp();
}

void ShopManager::SetUp() {
    // A second pass would append every item to _availableItems again, doubling the counts and so
    // shifting the price.
    if (setUp) return;
    setUp = true;
    for (const Ref<ItemCategory>& category : _itemCategories) {
        if (!category) continue;
        category->Init();
        for (const Ref<ShopItem>& item : category->Items())
            _availableItems.push_back(item);
    }
    // Goes through OnTabSelected rather than setting the field, so the tab's colour and its page
    // change with it. A tab chosen earlier is left alone.
    if (!_currentlySelectedTab && !_shopTabs.empty() && _shopTabs.front())
        OnTabSelected(_shopTabs.front().Get());
    if (UIController* ui = UIController::Instance) ui->HidePanelInstantly(UIPanelName::SHOP);
}

void ShopManager::OnEnable() {
    if (SceneObject* stage = SHOP_WORLD_GO.Get()) stage->SetActive(true);
}

void ShopManager::OnDisable() {
    if (SceneObject* stage = SHOP_WORLD_GO.Get()) stage->SetActive(false);
}

void ShopManager::OpenShop() {
    OnShopOpenedEvent.Raise();
    if (UIController* ui = UIController::Instance) ui->ShowPanelInstantly(UIPanelName::SHOP, true);
}

void ShopManager::OnShopExitButton() {
    OnShopExitEvent.Raise();
}

void ShopManager::OnTabSelected(ShopTab* tab) {
    if (!tab) return;
    // The old tab is recoloured before the new one: when the same tab is pressed again, both are
    // one object and it must end in the selected colour.
    if (ShopTab* previous = _currentlySelectedTab.Get()) previous->SetColor(_tabUnselectedColor);
    tab->SetColor(_tabSelectedColor);
    _currentlySelectedTab.Reset(tab);
    if (ItemCategory* shown = _currentCategorySelected.Get()) {
        shown->GameObject().SetActive(false);
        // Cleared before the lookup, so a tab without a matching category leaves no page current;
        // Pool is then empty in per-category mode.
        _currentCategorySelected.Reset();
    }
    ItemCategory* page = FirstCategoryOf(tab->TabCategory());
    if (!page) {
        Log::Error("THERE IS NO SHOP CATEGORY MATCHING THE SELECTED TAB");
        return;
    }
    _currentCategorySelected.Reset(page);
    page->GameObject().SetActive(true);
}

ItemCategory* ShopManager::FirstCategoryOf(ShopCategoryItem type) const {
    for (const Ref<ItemCategory>& category : _itemCategories)
        if (category && category->ShopItemCategory() == type) return category.Get();
    return nullptr;
}

// Scans the whole list and keeps the last match, whereas FirstCategoryOf stops at the first. The
// two agree as long as each type has one category.
ShopItem* ShopManager::GetCurrentlySelectedItem(ShopCategoryItem categoryType) const {
    ItemCategory* found = nullptr;
    for (const Ref<ItemCategory>& category : _itemCategories)
        if (category && category->ShopItemCategory() == categoryType) found = category.Get();
    if (!found) {
        Log::Error("THERE IS NO SHOP CATEGORY OF TYPE {}", EnumName(categoryType));
        return nullptr;
    }
    return found->CurrentlySelectedItem();
}

// Asks every item afresh. A prize awaiting its reveal counts as locked, so the count and the price
// move only when the draw lands.
int ShopManager::UnlockedItems() const {
    return static_cast<int>(
        std::count_if(_availableItems.begin(), _availableItems.end(),
                      [](const Ref<ShopItem>& item) { return item && item->IsUnlocked(); }));
}

// The index is the number of items owned minus one, held inside the table. With prices {100, 200,
// 300}, owning 0 or 1 items gives index 0 and 100, owning 2 gives 200, and owning 5 gives index 4,
// clamped to 2, so 300. Items unlocked by default count as owned.
int ShopManager::CurrentUnlockPrice() const {
    if (_unlockPrice.empty()) return 0;
    const int last = static_cast<int>(_unlockPrice.size()) - 1;
    return _unlockPrice[static_cast<std::size_t>(std::clamp(UnlockedItems() - 1, 0, last))];
}

std::vector<ShopItem_Spawnable*> ShopManager::NotUnlockedMysteryItem() const {
    std::vector<ShopItem_Spawnable*> hats;
    for (const Ref<ShopItem>& item : _availableItems)
        if (auto* hat = dynamic_cast<ShopItem_Spawnable*>(item.Get());
            hat && hat->IsMystery() && !hat->IsUnlocked())
            hats.push_back(hat);
    return hats;
}

std::vector<ShopItem*> ShopManager::Pool() const {
    // Mystery hats are won through the mystery gifts: the unlock button sells what the list shows.
    auto candidate = [](const Ref<ShopItem>& item) {
        if (!item || item->IsUnlocked()) return false;
        const auto* hat = dynamic_cast<const ShopItem_Spawnable*>(item.Get());
        return !(hat && hat->IsMystery());
    };
    std::vector<ShopItem*> pool;
    const ItemCategory* shown = _currentCategorySelected.Get();
    // Must precede the loop, which dereferences shown in per-category mode.
    if (_unlockRandomPerCategories && !shown) return pool;
    for (const Ref<ShopItem>& item : _unlockRandomPerCategories ? shown->Items() : _availableItems)
        if (candidate(item)) pool.push_back(item.Get());
    return pool;
}

void ShopManager::ReportEvent(std::string_view event) {
    SDKEventManager::CustomEvent(std::string(event));
}

// Makes the same checks in the same order as TryUnlockRandom, but changes and reports nothing, so
// a screen can ask at any time. A change to one belongs in the other too.
ShopManager::UnlockRefusal ShopManager::WhyNoUnlock() const {
    if (!_canInteract) return UnlockRefusal::Busy;
    if (UnlockedItems() >= static_cast<int>(_availableItems.size())) return UnlockRefusal::AllOwned;
    if (Pool().empty()) {
        // What is left locked (on the page, or anywhere) is only won through gifts and chests.
        const ItemCategory* shown = _currentCategorySelected.Get();
        const bool perPage = _unlockRandomPerCategories && shown;
        bool mysteryLeft = false;
        for (const Ref<ShopItem>& item : perPage ? shown->Items() : _availableItems)
            if (item && !item->IsUnlocked()) mysteryLeft = true;
        // PageComplete needs a page with nothing locked at all. If one mystery hat is still locked
        // there, the answer is OnlyMysteryLeft, as it is whenever the whole shop is drawn from.
        return perPage && !mysteryLeft ? UnlockRefusal::PageComplete : UnlockRefusal::OnlyMysteryLeft;
    }
    const CurrencyManager* gold = CurrencyManager::Instance;
    // A missing currency manager is answered like an empty purse.
    if (!gold || gold->totalCurrency < CurrentUnlockPrice()) return UnlockRefusal::NotEnoughGold;
    return UnlockRefusal::None;
}

void ShopManager::TryUnlockRandom() {
    if (!_canInteract) return;
    if (UnlockedItems() >= static_cast<int>(_availableItems.size())) {
        if (_unlockRandomPerCategories) {
            Log::Warning("No more items to unlock ! Aborting.");
            const ItemCategory* shown = _currentCategorySelected.Get();
            ReportEvent(fmt::format("ALL ITEMS OF CATEGORY {} UNLOCKED",
                                    shown ? EnumName(shown->ShopItemCategory()) : std::string_view()));
        } else {
            ReportEvent("ALL ITEMS ARE UNLOCKED");
            Log::Warning("No more items to unlock ! Aborting.");
        }
        return;
    }
    if (Pool().empty()) {
        // Per category: this page is complete though others are not. Otherwise the only locked
        // items are ones the list does not hold.
        Log::Warning("NO MORE ITEMS TO UNLOCK IN THIS SECTION");
        return;
    }
    CurrencyManager* gold = CurrencyManager::Instance;
    if (!gold) return;
    // Read once, before anything is unlocked: a lone candidate is unlocked inside the transaction
    // below and would raise the count the price depends on.
    const int price = CurrentUnlockPrice();
    if (gold->totalCurrency < price) {
        Log::Info("not enough gold for an unlock: {} held, {} needed", gold->totalCurrency, price);
        return;
    }
    {
        // The payment and the prize (stored as the draw begins) go to the file together.
        PlayerPrefs::Transaction together;
        // Payment comes first, so a refused payment returns before any prize is drawn.
        if (!gold->RemoveCurrency(price)) return;
        UnlockRandomItem();
    }
    // Empty after a draw with a single candidate, since UnlockItem has already run, cleared it and
    // logged the item itself.
    if (const ShopItem* prize = drawPrize.Get()) Log::Info("the draw lands on {}", prize->Description());
}

void ShopManager::UnlockRandomItem() {
    const std::vector<ShopItem*> pool = Pool();
    if (pool.empty()) return;
    _canInteract = false;
    _unlockableItems.assign(pool.begin(), pool.end());
    // With one candidate there is nothing to animate. StoreUnlockForReveal is skipped, so Unlock
    // writes the flag itself, still inside the caller's transaction.
    if (_unlockableItems.size() == 1) {
        drawPrize = _unlockableItems.front();
        lastT = 0;
        UnlockItem();
        return;
    }
    Extender::Shuffle(_unlockableItems);
    // The animation ends on step 0: the first of the shuffle is the prize, known and stored now.
    drawPrize = _unlockableItems.front();
    drawPrize->StoreUnlockForReveal();
    const int count = static_cast<int>(_unlockableItems.size());
    // At most two rounds over the candidates. With 3 candidates and a limit of 10 this is 6, and
    // the steps 6, 5, 4, 3, 2, 1, 0 taken modulo 3 visit 0, 2, 1, 0, 2, 1, 0, ending on the prize
    // at index 0. With 8 candidates the limit of 10 holds.
    randomMoves = std::min(_randomMovesBeforeUnlocking, 2 * count);
    // No step is ever -1, so the first value of the animation always counts as a new step.
    lastT = -1;
    unlockAnimation.Kill();
    // Not linked to the screen: closing the shop mid-way still ends on the item that was paid for.
    unlockAnimation =
        Tweens::Value(static_cast<float>(randomMoves), 0, _randomAnimationDuration,
                      [self = Ref<ShopManager>(this), count](float t) {
                          if (!self) return;
                          // An overshooting curve may dip below -1 at its end: that is step 0.
                          const int n = std::max(0, static_cast<int>(t));
                          // The value changes continuously but only whole steps matter; without
                          // this test the tick and the selection would repeat on every update
                          // within a step.
                          if (n == self->lastT) return;
                          self->lastT = n;
                          GameSounds::Play(GameSounds::CountTick); // the draw ticks from item to item
                          // The prize still reads as locked here, so it shakes like the other
                          // candidates and is not given away when the draw passes over it.
                          if (ShopItem* item =
                                  self->_unlockableItems[static_cast<std::size_t>(n % count)].Get())
                              item->Select();
                      })
            .SetEase(_randomAnimationEase)
            .OnComplete([self = Ref<ShopManager>(this)] {
                if (self) self->UnlockItem();
            });
}

void ShopManager::UnlockItem() {
    ShopItem* item = drawPrize.Get();
    // The field is emptied before the reveal; the local pointer carries the prize through the
    // rest.
    drawPrize.Reset();
    if (item) {
        GameSounds::Play(GameSounds::Unlock);
        // Unlock has to come first: Select would otherwise shake the prize as a locked item, and
        // its category would treat it as one.
        item->Unlock();
        item->Select();
        item->TryEquip();
        ShowPrize(*item);
        Log::Info("the draw shows {} unlocked", item->Description());
    }
    // Released even if the prize no longer exists, or the shop would stay blocked. It precedes the
    // notification so that listeners already find the shop free and the counts updated.
    _canInteract = true;
    if (item) OnItemUnlocked.Raise(item);
}

void ShopManager::ShowPrize(ShopItem& prize) {
    ItemCategory* home = prize._parentCategory.Get();
    for (const Ref<ItemCategory>& category : _itemCategories)
        if (category && category.Get() != home) category->ShowEquipped();
    // No tab change is needed when the prize's page is already showing. Otherwise the first tab of
    // its category is selected just as a press would do it, colours included.
    if (!home || home == _currentCategorySelected.Get()) return;
    for (const Ref<ShopTab>& tab : _shopTabs)
        if (tab && tab->TabCategory() == home->ShopItemCategory()) {
            OnTabSelected(tab.Get());
            return;
        }
}

void ShopManager::UpdateShop() {
    Log::Debug("UPDATE SHOP");
    OnShopUpdateEvent.Raise();
}

// Only picks a reward; unlocking it is left to the caller. Unlike Pool, it keeps mystery hats
// among the candidates. It refills _unlockableItems, the list a draw also uses.
ShopItem_Spawnable* ShopManager::GetRandomItemNotUnlocked(ShopCategoryItem itemCategory) {
    _unlockableItems.clear();
    if (ItemCategory* category = FirstCategoryOf(itemCategory))
        for (const Ref<ShopItem>& item : category->Items())
            if (item && !item->IsUnlocked()) _unlockableItems.push_back(item);
    Extender::Shuffle(_unlockableItems);
    ShopItem_Spawnable* best = nullptr;
    // The first ShopItem_Spawnable in shuffled order wins. A failed cast leaves best null, so a
    // category holding no locked item of that kind ends in the warning and a null result.
    for (const Ref<ShopItem>& item : _unlockableItems)
        if ((best = dynamic_cast<ShopItem_Spawnable*>(item.Get()))) break;
    if (!best) {
        Log::Warning("NO MORE SKINS TO UNLOCK IN CATEGORY {}", EnumName(itemCategory));
        return nullptr;
    }
    Log::Info("BEST REWARD IN CHEST ROOM : {}", best->Description());
    return best;
}

void ShopManager::ResetShopPrefs() {
    for (const Ref<ItemCategory>& category : _itemCategories)
        if (category) category->DeletePrefs();
}

} // namespace ps
