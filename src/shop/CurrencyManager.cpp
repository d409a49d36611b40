/*
 * Both amounts work alike: the field takes its new value at once, and a tween only walks the text
 * towards it. Match events feed the pending amount, SwitchTMPtoTotalCurrency passes it to
 * AddCurrency, and AddCurrency and RemoveCurrency write the total to the preferences. Each amount
 * has a single tween, killed before another starts, so two counts never write the same text in
 * turn.
 */
#include "shop/CurrencyManager.h"

#include "common/GameSounds.h"
#include "common/VibrationManager.h"
#include "match/GameManager.h"
#include "platform/core/Saturating.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

#include <limits>
#include <string>

namespace ps {

void CurrencyManager::Awake() {
    Instance = this;
    totalCurrency = PlayerPrefs::GetIntInRange(CurrencyAmountKey, 0, 0, std::numeric_limits<int>::max());
    previousValueCurrency = totalCurrency;
    UpdateCurrencyText(totalCurrency);
    TMPCurrency = 0;
    // The match's gold: hidden through the tutorial, shown and added to the pending gold on a win.
    matchEvents.push_back(GameManager::OnTutorialStartedEvent.Subscribe([this] { HideCurrencyDisplayer(); }));
    matchEvents.push_back(GameManager::OnLevelSucceededEvent.Subscribe([this] { ShowCurrencyDisplayer(); }));
    matchEvents.push_back(
        GameManager::OnGoldWonEvent.Subscribe([this](std::int32_t gold) { AddTMPCurrency(gold); }));
}

void CurrencyManager::OnDestroy() {
    // A manager that woke later may already have taken Instance, and must keep it.
    if (Instance == this) Instance = nullptr;
    // The handlers capture a bare this, so they are dropped with the component.
    matchEvents.clear();
}

void CurrencyManager::UpdateCurrencyText(int currencyAmount) {
    if (Text* t = currencyText.Get()) t->text = std::to_string(currencyAmount);
}

void CurrencyManager::UpdateTMPCurrencyText(int currencyAmount) {
    const std::string shown = "+" + std::to_string(currencyAmount);
    for (const Ref<Text>& text : TMPCurrencyText)
        if (Text* t = text.Get()) t->text = shown;
}

void CurrencyManager::AddCurrency(int currencyToAdd, float timeAdd) {
    // With 100 stored, adding 50 stores 150 at once; adding 30 halfway through that count starts
    // the next one at 150, not at the number on screen, and runs to 180.
    previousValueCurrency = totalCurrency;
    totalCount.Kill();
    const int total = Saturating::Add(totalCurrency, currencyToAdd);
    totalCount = Tweens::Value(static_cast<float>(totalCurrency), static_cast<float>(total), timeAdd,
                               [self = Ref<CurrencyManager>(this)](float v) {
                                   if (!self) return;
                                   const int n = Saturating::ToInt(v);
                                   // Several frames can give the same whole number, so the last
                                   // one shown is remembered and the tick comes only on a change:
                                   // a count from 100 to 103 ticks three times at most, however
                                   // many frames it takes.
                                   if (n != self->previousValueCurrency) {
                                       VibrationManager::VibrateLight();
                                       GameSounds::PlaySpaced(GameSounds::Coin, GameSounds::TickSpacing);
                                       self->previousValueCurrency = n;
                                   }
                                   self->UpdateCurrencyText(n);
                               })
                     .SetLink(&GameObject());
    // Stored now, not when the count ends: a reload in the middle of it loses nothing.
    totalCurrency = total;
    PlayerPrefs::SetInt(CurrencyAmountKey, totalCurrency);
    TraceGold("add", currencyToAdd);
}

bool CurrencyManager::RemoveCurrency(int currencyAmountToRemove) {
    // Refused with nothing changed when the total is too small; a price equal to the total passes
    // and leaves 0.
    if (totalCurrency < currencyAmountToRemove) return false;
    totalCurrency -= currencyAmountToRemove;
    // A count still running would write an older total over this one.
    totalCount.Kill();
    previousValueCurrency = totalCurrency;
    UpdateCurrencyText(totalCurrency);
    PlayerPrefs::SetInt(CurrencyAmountKey, totalCurrency);
    TraceGold("spend", -currencyAmountToRemove);
    return true;
}

void CurrencyManager::AddTMPCurrency(int toAdd) {
    TMPCurrency = Saturating::Add(TMPCurrency, toAdd);
    pendingCount.Kill();
    UpdateTMPCurrencyText(TMPCurrency);
    TraceGold("pending", toAdd);
}

void CurrencyManager::CountPending(float from, float to, float duration) {
    pendingCount.Kill();
    pendingCount = Tweens::Value(from, to, duration, [self = Ref<CurrencyManager>(this)](float v) {
                       if (self) self->UpdateTMPCurrencyText(Saturating::ToInt(v));
                   }).SetLink(&GameObject());
}

void CurrencyManager::MultiplicateTMPCurrency(float multi) {
    const int multiplied = Saturating::ToInt(static_cast<float>(TMPCurrency) * multi);
    // The count and the recorded change both need the old amount, so TMPCurrency is replaced after
    // them: 40 times 2 counts from 40 to 80, gives a change of 40, and only then is 80 held.
    CountPending(static_cast<float>(TMPCurrency), static_cast<float>(multiplied), MultiplyDuration);
    const int change = Saturating::Add(multiplied, -TMPCurrency); // pending gold is never negative
    TMPCurrency = multiplied;
    TraceGold("double", change);
}

void CurrencyManager::SwitchTMPtoTotalCurrency(float time) {
    // The two counts share one duration, so the gold seems to flow across: with 100 stored and 30
    // pending, the total runs from 100 to 130 while the pending text runs from +30 to +0.
    AddCurrency(TMPCurrency, time);
    UpdateTMPCurrencyText(TMPCurrency);
    CountPending(static_cast<float>(TMPCurrency), 0, time);
}

void CurrencyManager::HideCurrencyDisplayer() {
    if (SceneObject* o = currencyDisplayerPannel.Get()) o->SetActive(false);
}

void CurrencyManager::ShowCurrencyDisplayer() {
    if (SceneObject* o = currencyDisplayerPannel.Get()) o->SetActive(true);
}

// Called once the fields hold their new values, so the record gives the total and pending gold
// after the change; a spend is recorded as a negative change.
void CurrencyManager::TraceGold(const char* reason, int change) const {
    if (Trace::Enabled())
        Trace::Record(
            "gold",
            {{"reason", reason}, {"change", change}, {"total", totalCurrency}, {"pending", TMPCurrency}});
}

} // namespace ps
