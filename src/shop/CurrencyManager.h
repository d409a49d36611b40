#pragma once
// The gold: the stored total shown in the gold display with a counting animation and a light
// tick per whole step, spending in the shop, and the gold won in this match held as pending gold
// until the success screen collects (or doubles) it. The stored total is written the moment gold
// is added or spent, before any count ends.
//
// A new count of the same texts stops the one still running, so the texts always end on the
// latest value.
#include "platform/core/Component.h"
#include "platform/core/Notification.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

#include <string_view>
#include <vector>

namespace ps {

class SceneObject;
class Text;

class CurrencyManager : public Component {
  public:
    static inline thread_local CurrencyManager* Instance = nullptr;

    static constexpr std::string_view CurrencyAmountKey = "TotalCurrencyKey";
    Ref<SceneObject> currencyDisplayerPannel; // content: the gold display
    Ref<Text> currencyText;                   // content, may be absent
    int totalCurrency = 0;
    std::vector<Ref<Text>> TMPCurrencyText; // content, may be empty
    int TMPCurrency = 0;
    int previousValueCurrency = 0;

    static constexpr float MultiplyDuration = 0.5f;

    void Awake() override;
    void OnDestroy() override;

    void AddCurrency(int currencyToAdd, float timeAdd);
    bool RemoveCurrency(int currencyAmountToRemove);
    void AddTMPCurrency(int toAdd);
    void MultiplicateTMPCurrency(float multi);
    void SwitchTMPtoTotalCurrency(float time);
    void HideCurrencyDisplayer();
    void ShowCurrencyDisplayer();
    void UpdateCurrencyText(int currencyAmount);
    void UpdateTMPCurrencyText(int currencyAmount);

  private:
    void CountPending(float from, float to, float duration);
    void TraceGold(const char* reason, int change) const;

    Tween totalCount;
    Tween pendingCount;
    std::vector<Subscription> matchEvents;
};

} // namespace ps
