/*
 * Turns the shop's answer to WhyNoUnlock into what the button shows. Start sets Refresh repeating,
 * and a run sets the price, coin, notice and button state anew. The notice text has two writers:
 * Refresh puts the standing reason there, while ShowNotice puts a passing message and keeps
 * Refresh off it through noticeShown until HideNotice runs.
 */
#include "shop/BUTTON_TryUnlockRandom.h"

#include "common/GameSounds.h"
#include "common/VibrationManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shop/CurrencyManager.h"
#include "shop/ShopItem.h"
#include "shop/ShopManager.h"

#include <string>

namespace ps {
void BUTTON_TryUnlockRandom::Awake() {
    // Invoke and InvokeRepeating take these methods by name, so the strings used below must match
    // what is registered here.
    PS_INVOCABLE(Refresh);
    PS_INVOCABLE(HideNotice);
    unlocked = ShopManager::OnItemUnlocked.Subscribe([this](ShopItem* item) { OnUnlocked(item); });
}

void BUTTON_TryUnlockRandom::OnDestroy() {
    // The handler captures a bare this, so it must not outlive the component.
    unlocked.Reset();
}

void BUTTON_TryUnlockRandom::Start() {
    m_Button.Reset(GameObject().GetComponent<Button>());
    if (Text* notice = m_Notice.Get()) notice->text.clear();
    InvokeRepeating("Refresh", FirstRefresh, RefreshEvery);
}

void BUTTON_TryUnlockRandom::Refresh() {
    ShopManager* shop = ShopManager::Instance();
    const int price = shop->CurrentUnlockPrice();
    if (Text* text = m_PriceDisplayer.Get()) text->text = std::to_string(price);
    const CurrencyManager* gold = CurrencyManager::Instance;
    if (!gold) {
        Log::Error("Your Currency Manager Instance is null. {} can't update his state", GameObject().name);
        return;
    }
    using Refusal = ShopManager::UnlockRefusal;
    const Refusal why = shop->WhyNoUnlock();
    std::string reason;
    if (why == Refusal::AllOwned) reason = allOwnedText;
    if (why == Refusal::OnlyMysteryLeft) reason = onlyMysteryText;
    if (why == Refusal::PageComplete) reason = pageCompleteText;
    // The reason stays empty for NotEnoughGold as well as None, so a price the player cannot pay
    // yet remains in view; the three refusals above hide it with its coin.
    const bool drawable = reason.empty();
    if (Text* text = m_PriceDisplayer.Get()) text->GameObject().SetActive(drawable);
    if (SceneObject* coin = m_PriceIcon.Get()) coin->SetActive(drawable);
    if (Text* notice = m_Notice.Get(); notice && !noticeShown) notice->text = reason;
    if (Button* button = m_Button.Get()) {
        // Short of gold it still takes the press, to say so; it looks as off as it is.
        button->interactable = why == Refusal::None || why == Refusal::NotEnoughGold;
        button->normalColor = why == Refusal::NotEnoughGold ? button->disabledColor : Color::White();
    }
}

void BUTTON_TryUnlockRandom::Action() {
    ShopManager* shop = ShopManager::Instance();
    if (shop->WhyNoUnlock() == ShopManager::UnlockRefusal::NotEnoughGold) {
        VibrationManager::VibrateWarning();
        GameSounds::Play(GameSounds::PairMissed); // the same "no" as two tiles that differ
        // The running shake is ended first, so that quick presses do not start one shake from the
        // offset of another.
        shake.Kill(true);
        shake = Tweens::ShakePosition(GetTransform(), ShakeSeconds, 10, 30, 90, false, true);
        ShowNotice(notEnoughGoldText);
    }
    shop->TryUnlockRandom();
}

void BUTTON_TryUnlockRandom::OnUnlocked(ShopItem* item) {
    if (item) ShowNotice(item->DisplayName() + " " + unlockedText);
}

void BUTTON_TryUnlockRandom::ShowNotice(const std::string& text) {
    Text* notice = m_Notice.Get();
    if (!notice) return;
    notice->text = text;
    noticeShown = true;
    // After presses at 0 s and 1.5 s the second notice must stay until 3.5 s; the first call, left
    // pending, would clear it at 2 s.
    CancelInvoke("HideNotice");
    Invoke("HideNotice", NoticeSeconds);
}

void BUTTON_TryUnlockRandom::HideNotice() {
    noticeShown = false;
    if (Text* notice = m_Notice.Get()) notice->text.clear();
    // Brings a standing reason back at once instead of up to half a second later.
    Refresh();
}

std::string BUTTON_TryUnlockRandom::NoticeText() const {
    const Text* notice = m_Notice.Get();
    return notice ? notice->text : std::string();
}

} // namespace ps
