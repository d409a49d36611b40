/*
 * Slides the match screen's banners, badge, timer and tutorial panels in and out with tweens. Init
 * comes first, as it records the resting places that later slides return to. A round's banner
 * enters from the left, rests, leaves on the right, and only then does the board start and the
 * multiplier badge appear. A move's time runs on two tweens of equal length: the ring's, whose end
 * asks for the next move, and the number's, which also gives the warnings of the last seconds.
 */
#include "presentation/GameplayPanel.h"

#include "common/GameSounds.h"
#include "common/VibrationManager.h"
#include "match/BoardManager.h"
#include "match/Extender.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/PlayerUI.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace ps {

namespace {

constexpr float TurnSlideSeconds = 0.3f;
constexpr float TurnStaySeconds = 0.75f;
constexpr float MancheSlideSeconds = 0.3f;
constexpr float MancheStaySeconds = 1.0f;
constexpr float BadgeSlideSeconds = 0.2f;
constexpr float TimerSlideSeconds = 0.25f;
constexpr float TimerHiddenRise = 700;
constexpr float PulseScale = 1.2f;
constexpr float PulseSeconds = 0.1f;
constexpr float BlinkSeconds = 0.35f;
constexpr float TutoSlideSeconds = 0.25f;
constexpr float LastHintStaySeconds = 1.5f;

// A jump sets the place for good: a slide still running on the object would take it back.
void JumpLocalX(SceneObject& object, float x) {
    Transform& t = object.GetTransform();
    Tweens::KillTweensOf(t);
    t.SetLocalPosition(Extender::SetX(t.LocalPosition(), x));
}

// Ends any tween still running on the transform first, so two slides never pull at one object. The
// caller adds easing and completion to the returned tween.
Tween SlideLocalX(SceneObject& object, float x, float seconds) {
    Transform& t = object.GetTransform();
    Tweens::KillTweensOf(t);
    return Tweens::MoveLocalX(t, x, seconds);
}

void SetText(const Ref<Text>& label, std::string value) {
    if (label) label->text = std::move(value);
}

// The tutorial match, at a step below `step`.
bool InTutorialBefore(int step) {
    const GameManager* game = GameManager::Instance;
    return game && game->isTutorial && game->indexTutorial < step;
}

bool InTutorialAt(int step) {
    const GameManager* game = GameManager::Instance;
    return game && game->isTutorial && game->indexTutorial == step;
}

} // namespace

// The sign of `least` picks the side. With a parent 1920 wide, an unscaled object 800 wide and
// anchors at the centre, the edge is cleared at 960 + 400 + 10 = 1370: a `least` of -1000 becomes
// -1370, while -3000 is already far enough and stays.
float GameplayPanel::ParkedX(const SceneObject& object, float least) {
    const auto* rect = object.GetComponent<RectTransform>();
    const RectTransform* parent = rect ? rect->ParentRect() : nullptr;
    if (!rect || !parent) return least;
    // Local x moves the object from where its anchors put it: that place, less the parent's
    // half-width and the object's own (scaled) half-width, is where it has left the parent.
    const float parentHalf = parent->Rect().size.x * 0.5f;
    const float ownHalf = rect->Rect().size.x * 0.5f * std::abs(object.GetTransform().LocalScale().x);
    const float rest = rect->CanvasRect().Center().x - object.GetTransform().LocalPosition().x -
                       parent->CanvasRect().Center().x;
    constexpr float Clearance = 10;
    // In that example, anchors 100 right of centre make the way out longer on the left, 960 + 400
    // + 100 + 10 = 1470, and shorter on the right, 1270; hence the opposite signs of `rest`.
    if (least < 0) return std::min(least, -(parentHalf + ownHalf + rest + Clearance));
    return std::max(least, parentHalf + ownHalf - rest + Clearance);
}

GameplayPanel::GameplayPanel() {
    PS_INVOCABLE(Warning);
    PS_INVOCABLE(HideTutorial);
}

void GameplayPanel::RegisterUiPlayers(Player* player, Player* opponent) {
    if (player) player->RegisterUI(playerUI.Get());
    if (opponent) opponent->RegisterUI(opponentUI.Get());
}

void GameplayPanel::Init() {
    DisplayTurn(false, true);
    DisplayTurn(false, false);
    DisplayMultiplicateur(false);
    if (timerObj) posStartTimer = timerObj->GetTransform().LocalPosition();
    if (imageTimer) imageTimer->SetFillAmount(1);
    DisplayTimer(false);
    DisplayManche(false, 0, 0);
    if (parentTuto) JumpLocalX(*parentTuto, ParkedX(*parentTuto, TutoOff));
    if (parentTutoWarning) {
        if (!xPosWarningRecorded) {
            xPosWarning = parentTutoWarning->GetTransform().LocalPosition().x;
            xPosWarningRecorded = true;
        }
        tweenWarningTuto.Kill();
        JumpLocalX(*parentTutoWarning, ParkedX(*parentTutoWarning, TutoOff));
    }
}

// Parks the banner on the left in both uses, so hiding is immediate and showing enters from that
// side. A shown banner takes 0.3 s in, 0.75 s at rest and 0.3 s out, about 1.35 s.
void GameplayPanel::DisplayTurn(bool display, bool player) {
    SceneObject* banner = player ? parentTurnPlayer.Get() : parentTurnOpponent.Get();
    if (!banner) return;
    JumpLocalX(*banner, ParkedX(*banner, BannerOffLeft));
    if (!display) return;
    const Ref<SceneObject> bannerRef(banner);
    const Ref<GameplayPanel> self(this);
    const Ease easeOut = easeTurnInfoOUT;
    SlideLocalX(*banner, 0, TurnSlideSeconds).SetEase(easeTurnInfoIN).OnComplete([bannerRef, self, easeOut] {
        if (!bannerRef) return;
        Tweens::MoveLocalX(bannerRef->GetTransform(), ParkedX(*bannerRef, BannerOffRight), TurnSlideSeconds)
            .SetDelay(TurnStaySeconds)
            .SetEase(easeOut)
            .OnComplete([self] {
                if (self && InTutorialAt(0)) self->DisplayTuto(0);
            });
    });
}

void GameplayPanel::DisplayManche(bool display, std::int32_t indexManche, std::int32_t multiplicateur) {
    SceneObject* banner = parentInfoManche.Get();
    if (!display) {
        if (banner) JumpLocalX(*banner, ParkedX(*banner, BannerOffLeft));
        return;
    }
    // The old badge leaves first and bannerGone brings it back with the new value: for a
    // multiplier of 3 the banner says "triple damage" and "x3" follows it.
    DisplayMultiplicateur(false);
    if (banner) JumpLocalX(*banner, ParkedX(*banner, BannerOffLeft));
    SetText(textInfoManche, "ROUND " + Extender::GetRomainNumber(indexManche));
    if (parentMultiplicateur) parentMultiplicateur->SetActive(true);
    switch (multiplicateur) {
    case 1:
        if (parentMultiplicateur) parentMultiplicateur->SetActive(false);
        break;
    case 2:
        SetText(textInfoMancheMultiplicateur, "double damage");
        break;
    case 3:
        SetText(textInfoMancheMultiplicateur, "triple damage");
        break;
    case 4:
        SetText(textInfoMancheMultiplicateur, "quadruple damage");
        break;
    case 5:
        SetText(textInfoMancheMultiplicateur, "lot of damage");
        break;
    default:
        break; // the line keeps what it said
    }

    const Ref<GameplayPanel> self(this);
    // Runs once the banner has left, about 1.6 s after the call (0.3 in, 1.0 at rest, 0.3 out), or
    // at once without a banner. The board starts even if this panel is gone by then.
    auto bannerGone = [self, multiplicateur] {
        if (BoardManager::instance) BoardManager::instance->StartBoardGame();
        if (self) self->SetMultiplicateur(multiplicateur);
    };
    // Without a banner to show, the round's play must still begin.
    if (!banner) {
        bannerGone();
        return;
    }
    const Ref<SceneObject> bannerRef(banner);
    const Ease easeOut = easeTurnInfoMancheOUT;
    SlideLocalX(*banner, 0, MancheSlideSeconds)
        .SetEase(easeTurnInfoMancheIN)
        .OnComplete([bannerRef, easeOut, bannerGone] {
            if (!bannerRef) return;
            Tweens::MoveLocalX(bannerRef->GetTransform(), ParkedX(*bannerRef, BannerOffRight),
                               MancheSlideSeconds)
                .SetDelay(MancheStaySeconds)
                .SetEase(easeOut)
                .OnComplete(bannerGone);
        });
}

void GameplayPanel::SetMultiplicateur(std::int32_t _multiplicateur) {
    if (_multiplicateur < 2) return;
    SetText(multiplicateur, "x" + std::to_string(_multiplicateur));
    DisplayMultiplicateur(true);
}

void GameplayPanel::DisplayMultiplicateur(bool display) {
    IDMoveMultiplicateur.Kill();
    if (!transMultiplicateur) return;
    const Vec3 to = display ? Vec3(0, 0, 0) : Vec3(100, 0, 0);
    IDMoveMultiplicateur = Tweens::MoveLocal(transMultiplicateur->GetTransform(), to, BadgeSlideSeconds);
}

// Ends the ring and number tweens whether it shows or hides, so StartTimer has to come after
// DisplayTimer(true): in the other order the count just begun would stop and the move would not
// time out.
void GameplayPanel::DisplayTimer(bool display) {
    idFillAmount.Kill();
    idEditText.Kill();
    tweenTimerDisplay.Kill();
    if (!timerObj) return;
    Transform& t = timerObj->GetTransform();
    // Measured from the recorded resting place and not from the present one, so two hides in a row
    // do not raise the timer by 1400.
    const Vec3 to = display ? posStartTimer : posStartTimer + t.Up() * TimerHiddenRise;
    tweenTimerDisplay = Tweens::MoveLocal(t, to, TimerSlideSeconds);
}

void GameplayPanel::StartTimer(float timer) {
    idFillAmount.Kill();
    idEditText.Kill();
    // The drain ends the move, so it runs even when the content gave no ring to show it.
    const Ref<Image> ring = imageTimer;
    if (ring) ring->SetFillAmount(1);
    idFillAmount = Tweens::Value(1, 0, timer,
                                 [ring](float fill) {
                                     if (ring) ring->SetFillAmount(fill);
                                 })
                       .SetLink(&GameObject())
                       .OnComplete([] {
                           if (GameManager::Instance) GameManager::Instance->NextMove();
                       });

    tweenWarning.Kill();
    if (waringImage) waringImage->color.a = 0;

    // A call left from the previous move would start this one's blink too early. With 10 s on the
    // clock and timerWarning at 2, the new call is due after 8 s.
    CancelInvoke("Warning");
    Invoke("Warning", timer - static_cast<float>(timerWarning));

    lastTime = static_cast<std::int32_t>(timer);
    SetText(text, std::to_string(lastTime));

    const Ref<GameplayPanel> self(this);
    // The number counts real seconds whatever easing paces the ring: each whole second left
    // shows for one second, and the warning comes `timerWarning` seconds before the end, in
    // step with the blink.
    idEditText = Tweens::Value(timer, 0, timer,
                               [self](float value) {
                                   if (self) self->OnCountdown(value);
                               })
                     .SetEase(Ease::Linear)
                     .SetLink(&GameObject())
                     .OnComplete([self] {
                         if (self) SetText(self->text, "0");
                     });
}

void GameplayPanel::OnCountdown(float value) {
    const auto whole = static_cast<std::int32_t>(value);
    if (whole == lastTime) return;
    if (text) {
        Transform& t = text->GetTransform();
        Tweens::KillTweensOf(t);
        const Ref<Text> label = text;
        Tweens::Scale(t, PulseScale, PulseSeconds).OnComplete([label] {
            if (label) Tweens::Scale(label->GetTransform(), 1.0f, PulseSeconds);
        });
    }
    lastTime = whole;
    SetText(text, std::to_string(lastTime + 1));
    // Reached only on a change of second, so with timerWarning at 2 the tick and vibration come as
    // the number turns to 2 and to 1, not on each frame.
    if (value <= static_cast<float>(timerWarning)) {
        // The first steps of the tutorial never run out of time: they stop and show why.
        if (InTutorialBefore(2)) {
            StopTimer();
            DisplayWarningTuto(true);
        } else {
            VibrationManager::VibrateWarning();
            GameSounds::Play(GameSounds::TimerTick);
        }
    }
}

// Fades between the overlay's present alpha and 1, 0.35 s each way, without end until StartTimer
// or StopTimer kills tweenWarning.
void GameplayPanel::Warning() {
    tweenWarning.Kill();
    Image* overlay = waringImage.Get();
    if (!overlay) return;
    tweenWarning = Tweens::Fade([overlay] { return overlay->color; },
                                [overlay](Color c) { overlay->color = c; }, 1, BlinkSeconds)
                       .SetLoops(-1, LoopType::Yoyo)
                       .SetLink(&overlay->GameObject());
}

// The pending Warning is cancelled too, or it would start the blink on a stopped timer. Ring and
// number keep what they last showed.
void GameplayPanel::StopTimer() {
    CancelInvoke("Warning");
    tweenWarning.Kill();
    idFillAmount.Kill();
    idEditText.Kill();
}

// Parks the panel before each slide, so a change of hint is seen as a new panel coming in. The
// previous hint is switched off through currentTuto, so hints do not pile up.
void GameplayPanel::DisplayTuto(std::int32_t indexTUTO) {
    if (parentTuto) JumpLocalX(*parentTuto, ParkedX(*parentTuto, TutoOff));
    if (warningDisplay) DisplayWarningTuto(false);
    if (currentTuto) currentTuto->SetActive(false);
    currentTuto.Reset();

    SceneObject* hint = nullptr;
    switch (indexTUTO) {
    case 0:
        hint = text1.Get();
        break;
    case 1:
        hint = text2.Get();
        break;
    case 2:
        hint = text3.Get();
        // Counted from this call, so the 0.25 s slide is part of the 1.5 s. Hints 0 and 1 get no
        // such call and stay until the next DisplayTuto or HideTutorial.
        Invoke("HideTutorial", LastHintStaySeconds);
        break;
    default:
        break; // no hint: the panel still slides in, empty
    }
    if (hint) {
        hint->SetActive(true);
        currentTuto.Reset(hint);
    }
    if (parentTuto) SlideLocalX(*parentTuto, 0, TutoSlideSeconds);
}

void GameplayPanel::DisplayWarningTuto(bool display) {
    warningDisplay = display;
    tweenWarningTuto.Kill();
    if (!parentTutoWarning) return;
    if (display) {
        JumpLocalX(*parentTutoWarning, ParkedX(*parentTutoWarning, TutoOff));
        // xPosWarning is set in Init, which must have run before the panel can find its place; the
        // vibration waits until it has arrived.
        tweenWarningTuto = SlideLocalX(*parentTutoWarning, xPosWarning, TutoSlideSeconds).OnComplete([] {
            VibrationManager::VibrateWarning();
        });
    } else {
        tweenWarningTuto =
            SlideLocalX(*parentTutoWarning, ParkedX(*parentTutoWarning, TutoOff), TutoSlideSeconds);
    }
}

void GameplayPanel::HideTutorial() {
    if (parentTuto) SlideLocalX(*parentTuto, ParkedX(*parentTuto, TutoOff), TutoSlideSeconds);
    if (warningDisplay) DisplayWarningTuto(false);
}

} // namespace ps
