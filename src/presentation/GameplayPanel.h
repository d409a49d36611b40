#pragma once
// The in-match screen over the board: the sides' badges, the turn and round banners, the damage
// multiplier badge, the move timer (a draining ring, a countdown and a blinking warning) and the
// tutorial's hints and warning panel. It decides nothing: the match asks for everything through
// UIController, and it calls back only when the round banner has gone (the board starts the
// round's play) and when a move's time is up (the match controller ends the move).
//
// Banners and panels come and go by sliding along their local x axis. Every content reference
// below is filled by the scene builder; any of them may be left out, and what it would show is
// then skipped.
#include "common/GameplayDisplay.h"
#include "common/UIPanel.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tween.h"

#include <cstdint>

namespace ps {

class Image;
class Player;
class PlayerUI;
class SceneObject;
class Text;

// The gameplay screen's content values (screens.json), declared once: the content reader fills
// them and the scene builder sets them whole.
struct GameplayPanelSettings {
    std::int32_t timerWarning = 2;
    Ease easeTurnInfoIN = Ease::OutBack;
    Ease easeTurnInfoOUT = Ease::InBack;
    Ease easeTurnInfoMancheIN = Ease::OutBack;
    Ease easeTurnInfoMancheOUT = Ease::InBack;
};

class GameplayPanel : public UIPanel, public GameplayDisplay, public GameplayPanelSettings {
  public:
    GameplayPanel();

    Ref<PlayerUI> playerUI;
    Ref<PlayerUI> opponentUI;
    Ref<SceneObject> parentTurnPlayer;
    Ref<SceneObject> parentTurnOpponent;
    Ref<SceneObject> parentInfoManche;
    Ref<Text> textInfoManche;
    Ref<Text> textInfoMancheMultiplicateur;
    Ref<SceneObject> parentMultiplicateur;
    Ref<SceneObject> timerObj;

  private:
    Vec3 posStartTimer{0, 0, 0};
    Tween tweenTimerDisplay;

  public:
    Ref<Image> imageTimer;
    Tween idFillAmount;
    Tween idEditText;
    Ref<Text> text;

  private:
    std::int32_t lastTime = 0;
    Tween tweenWarning;

  public:
    Ref<Image> waringImage;
    Ref<Text> multiplicateur;
    Ref<SceneObject> transMultiplicateur;

  private:
    Tween IDMoveMultiplicateur;

  public:
    Ref<SceneObject> parentTuto;
    Ref<SceneObject> text1;
    Ref<SceneObject> text2;
    Ref<SceneObject> text3;

  private:
    Ref<SceneObject> currentTuto;

  public:
    Ref<SceneObject> parentTutoWarning;

  private:
    Tween tweenWarningTuto;
    bool warningDisplay = false;
    float xPosWarning = 0;
    // The warning panel's resting place is read once: later rounds find it parked off-screen.
    bool xPosWarningRecorded = false;

  public:
    // Off-screen local x of the turn and round banners (left / right) and of the tutorial panels,
    // at the least: on a screen wide enough to show a panel parked there, it is parked further
    // (ParkedX), so that nothing parked ever peeks in.
    static constexpr float BannerOffLeft = -3000;
    static constexpr float BannerOffRight = 3000;
    static constexpr float TutoOff = -1000;
    // `least` (one of the above) or further out, until the object lies wholly beyond its
    // parent's edge on that side.
    static float ParkedX(const SceneObject& object, float least);

    void RegisterUiPlayers(Player* player, Player* opponent) override;
    void Init() override;
    void DisplayTurn(bool display, bool player) override;
    void DisplayManche(bool display, std::int32_t indexManche, std::int32_t multiplicateur) override;
    void DisplayTimer(bool display) override;
    void StartTimer(float timer) override;
    void StopTimer() override;
    void SetMultiplicateur(std::int32_t _multiplicateur) override;
    void DisplayMultiplicateur(bool display);
    void DisplayTuto(std::int32_t indexTUTO) override;
    void DisplayWarningTuto(bool display);
    void HideTutorial() override;

    // Read-only views for the scene's checks and tests.
    bool WarningDisplayed() const { return warningDisplay; }
    SceneObject* CurrentTuto() const { return currentTuto.Get(); }
    Vec3 PosStartTimer() const { return posStartTimer; }

  private:
    void Warning();
    void OnCountdown(float value);
};

} // namespace ps
