#pragma once
// A screen: a full-screen group of UI elements under one display group, shown and hidden
// instantly or with a fade on unscaled time (so a paused game still fades its menus).
//
// Build it like the scene builder does: create the panel's object inactive, add a CanvasGroup,
// the panel and its UIPanelAnimation components, set PanelName, then switch the object on (its
// animations are collected when it is created).
//
// The match reaches panels only through UIController, which forwards a few calls by screen name.
// The calls meant for the title and result screens arrive here as virtuals, so those screens
// only override them; a panel registered under such a screen that does not take the call logs a
// warning and does nothing.
#include "common/UIPanelName.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace ps {

class CanvasGroup;
class Player;
class UIPanelAnimation;

class UIPanel : public Component {
  public:
    UIPanelName PanelName = UIPanelName::UNDEFINED;
    std::vector<Ref<UIPanelAnimation>> panelAnimations;

    // Fetched from the panel's own object on first use (added there when the content left it out).
    CanvasGroup* PanelCanvasGroup();

    void Awake() override;

    void ShowInstantly();
    virtual void Show(float animDuration);
    void HideInstantly();
    void Hide(float animDuration);
    // The end of an animated hide.
    void DeactivatePanel();

    // Forwarded by UIController to the TITLE_SCREEN panel (a MenuPanel).
    virtual void StartTutorial();
    virtual void InitMenu(Player* player, Player* opponent);
    // Forwarded to the LEVEL_SUCCESS panel (a SuccessPanel).
    virtual void InitSuccess(Player* player, int rankWin);
    // Forwarded to the GAME_OVER panel (a GameOverPanel).
    virtual void InitGameOver(Player* player, int rankLoose);

  protected:
    // The log line of a forwarded call this panel does not take.
    void NotTaken(const char* operation, const char* expectedPanel) const;

  private:
    void KillFade();
    void RecordScreen(bool shown, bool animated);

    Ref<CanvasGroup> m_PanelCanvasGroup;
    Tween fadeTween;
    // Whether the last show or hide left the panel shown; unknown until the first of them, so a
    // first hide is always traced.
    bool shownKnown = false;
    bool shown = false;
};

} // namespace ps
