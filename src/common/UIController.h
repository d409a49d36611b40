#pragma once
// The screen navigator of the scene: shows one screen at a time by name (instantly or with a
// fade), remembers the order screens were shown in, keeps the screen content inside the device
// safe area (raised above an ad banner while one shows), plays a white flash, and forwards the
// match's display calls to the screen that handles them.
//
// Set the content fields before the controller's object is first switched on: the registry of
// panels is built from UIPanels when the controller is created.
#include "common/UIPanelName.h"
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EdgeInsets.h"

#include <map>
#include <vector>

namespace ps {

class GameplayDisplay;
class Image;
class Player;
class RectTransform;
class SceneObject;
class UIPanel;

// The screen navigation's content values (screens.json), declared once: the content reader fills
// them and the scene builder sets them whole.
struct UIControllerSettings {
    float AnimationDuration = 0.25f;
    Ease AnimationEase = Ease::OutQuad;
    float FlashDuration = 0.15f;
    Ease FlashEase = Ease::OutQuad;
};

class UIController : public Component, public UIControllerSettings {
  public:
    static inline thread_local UIController* Instance = nullptr;

    Ref<RectTransform> ScreenOffset;
    std::vector<Ref<UIPanel>> UIPanels;
    std::map<UIPanelName, Ref<UIPanel>> listUI;
    std::vector<Ref<UIPanel>> screenHistory; // a stack: the back is the top
    Ref<SceneObject> RewardedLoadingLockGo;
    Ref<Image> FlashImage;
    // Statics outlive the scene, so the banner offset asked for before a reload is applied again.
    static inline thread_local float lastBottomOffset = 0;
    static inline thread_local float lastBottomOffsetPIXELS = 0;
    bool scheduleUpdateOffset = false;
    // The screen and safe area the offset was last applied for.
    Vec2 appliedScreen{0, 0};
    EdgeInsets appliedInsets;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Navigation.
    void ShowPanel(UIPanelName name);
    void ShowPanel(UIPanelName name, bool HideOtherPanels);
    void ShowPanelInstantly(UIPanelName name);
    void ShowPanelInstantly(UIPanelName name, bool hideOtherPanels);
    void ShowPreviousPanel();
    void ShowPreviousPanelInstantly();
    void HidePanel(UIPanelName name);
    void HidePanel(int index);
    void HidePanelInstantly(UIPanelName name);
    void HidePanelInstantly(int index);
    void Flash();
    void SetScreenBottomOffset(float pixels);
    void SetLoadingLockScreenState(bool locked);

    // Forwarding to the panels; a screen the content did not register ignores the call.
    void StartTutorial();
    void InitMenu(Player* player, Player* opponent);
    void InitPlayersUI(Player* player, Player* opponent);
    void InitGamePlay();
    void DisplayTurn(bool display, bool player);
    void DisplayTimer(bool display);
    void StartTimer(float time);
    void StopTimer();
    void SetMultiplicateur(int _multi);
    void DisplayManche(bool display, int manche, int multiplicateur);
    void SetTutorial(int indexTuto);
    void HideTutorial();
    void InitSuccessPanel(Player* player, int addScore);
    void InitGameOver(Player* player, int addScore);

    // Index in UIPanels of the panel named so (the last one if several are), -1 when none is.
    int GetPanelIndex(UIPanelName name) const;
    // The panel registered under the name, or null.
    UIPanel* GetRegisteredPanel(UIPanelName name) const;
    // The panel on top of the history, or null.
    UIPanel* CurrentPanel() const;

  private:
    // GetPanelIndex, with the error line when no panel has the name.
    int FindPanel(UIPanelName name) const;
    void ShowNamed(UIPanelName name, bool hideOthers, bool instantly);
    void ShowPrevious(bool instantly);
    GameplayDisplay* Gameplay() const;
    void ApplyScreenOffset();

    Tween flashTween;
};

} // namespace ps
