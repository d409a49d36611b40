/*
 * Polls the shop on a repeating timer to refresh the price text and the button's pressable state,
 * and hands a press straight to ShopManager.
 */
#include "shop/BUTTON_TryUnlockRandom.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shop/CurrencyManager.h"
#include "shop/ShopManager.h"

#include <string>

namespace ps {

void BUTTON_TryUnlockRandom::Awake() {
    // Start schedules Refresh by name, so the name has to be registered before then.
    PS_INVOCABLE(Refresh);
}

void BUTTON_TryUnlockRandom::Start() {
    m_Button.Reset(GameObject().GetComponent<Button>());
    InvokeRepeating("Refresh", FirstRefresh, RefreshEvery);
}

void BUTTON_TryUnlockRandom::Refresh() {
    ShopManager* shop = ShopManager::Instance();
    const int price = shop->CurrentUnlockPrice();
    // The price is written before the gold check, so it stays current without a CurrencyManager;
    // the button then keeps its last state.
    if (Text* text = m_PriceDisplayer.Get()) text->text = std::to_string(price);
    const CurrencyManager* gold = CurrencyManager::Instance;
    if (!gold) {
        Log::Error("Your Currency Manager Instance is null. {} can't update his state", GameObject().name);
        return;
    }
    if (Button* button = m_Button.Get())
        button->interactable = gold->totalCurrency >= price && shop->CanInteract();
}

void BUTTON_TryUnlockRandom::Action() {
    ShopManager::Instance()->TryUnlockRandom();
}

} // namespace ps
