#pragma once
// The random-unlock button: shows the price, and says on the screen why it cannot draw. With
// nothing left to draw (everything owned, or only the mystery hats that gifts and chests give) it
// is off, its price hidden and the reason written over it; without gold enough it looks dim but
// takes the press, to shake and say so. After a draw it names the prize. Checked every half second.
#include "platform/core/Component.h"
#include "platform/core/Notification.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

#include <string>

namespace ps {

class Button;
class SceneObject;
class ShopItem;
class Text;

// The unlock button's words (shop.json), declared once: the content reader fills them and the
// shop screen's builder sets them whole. Shown over the button: why it cannot draw, and what a
// draw gave ("CROWN UNLOCKED").
struct BUTTON_TryUnlockRandomSettings {
    std::string allOwnedText = "EVERYTHING OWNED";
    std::string onlyMysteryText = "THE REST ARE WON IN GIFTS";
    std::string pageCompleteText = "THIS PAGE IS COMPLETE";
    std::string notEnoughGoldText = "NOT ENOUGH GOLD";
    std::string unlockedText = "UNLOCKED";
};

class BUTTON_TryUnlockRandom : public Component, public BUTTON_TryUnlockRandomSettings {
  public:
    Ref<Button> m_Button;
    Ref<Text> m_PriceDisplayer;
    // The coin beside the price: hidden with it.
    Ref<SceneObject> m_PriceIcon;
    // Over the button: why it cannot draw, or what the last draw gave.
    Ref<Text> m_Notice;

    static constexpr float FirstRefresh = 0.1f;
    static constexpr float RefreshEvery = 0.5f;
    static constexpr float NoticeSeconds = 2.0f;
    static constexpr float ShakeSeconds = 0.3f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Refresh();
    void Action();

    // The notice shown now ("" when none).
    std::string NoticeText() const;

  private:
    void ShowNotice(const std::string& text);
    void HideNotice();
    void OnUnlocked(ShopItem* item);

    Subscription unlocked;
    Tween shake;
    bool noticeShown = false; // a passing notice holds the text until HideNotice
};

} // namespace ps
