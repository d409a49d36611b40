/*
 * Shows and hides one panel through its canvas group, at once or by a fade, and starts the panel's
 * attached animations alongside. Both ways of showing and hiding first kill the running fade, so
 * the latest request decides the final state. An animated hide shuts off input immediately but
 * switches the object off only when its fade completes. The screen-specific calls at the end are
 * fallbacks that log a warning.
 */
#include "common/UIPanel.h"

#include "common/UIController.h"
#include "common/UIPanelAnimation.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace ps {

namespace {

Ease PanelEase() {
    return UIController::Instance ? UIController::Instance->AnimationEase : Tweens::DefaultEase();
}

// Starts from the group's present alpha, so a panel caught halfway through hiding fades back in
// from there without a jump. It runs on unscaled time and therefore still moves while the game's
// time is stopped.
Tween FadeGroup(CanvasGroup* group, float to, float duration) {
    return Tweens::To([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, to,
                      duration)
        .SetEase(PanelEase())
        .SetUnscaled()
        .SetLink(&group->GameObject());
}

} // namespace

// Found on first use and then remembered, so showing or hiding does not depend on Awake having
// run.
CanvasGroup* UIPanel::PanelCanvasGroup() {
    if (!m_PanelCanvasGroup) {
        CanvasGroup* group = GameObject().GetComponent<CanvasGroup>();
        // A panel without a display group could neither fade nor let input through when hidden.
        if (!group) group = GameObject().AddComponent<CanvasGroup>();
        m_PanelCanvasGroup.Reset(group);
    }
    return m_PanelCanvasGroup.Get();
}

void UIPanel::Awake() {
    // Emptied first so that a repeated call does not list an animation twice.
    panelAnimations.clear();
    for (UIPanelAnimation* animation : GameObject().GetComponents<UIPanelAnimation>())
        panelAnimations.emplace_back(animation);
}

void UIPanel::KillFade() {
    fadeTween.Kill();
}

void UIPanel::ShowInstantly() {
    GameObject().SetActive(true);
    // A hide still fading would otherwise go on to switch the panel off after it was shown.
    KillFade();
    CanvasGroup* group = PanelCanvasGroup();
    group->interactable = true;
    group->blocksRaycasts = true;
    group->SetAlpha(1);
    RecordScreen(true, false);
    for (const Ref<UIPanelAnimation>& animation : panelAnimations)
        if (animation) animation->ShowAnimation(0);
}

void UIPanel::Show(float animDuration) {
    GameObject().SetActive(true);
    KillFade();
    CanvasGroup* group = PanelCanvasGroup();
    group->interactable = true;
    group->blocksRaycasts = true;
    fadeTween = FadeGroup(group, 1, animDuration);
    RecordScreen(true, true);
    for (const Ref<UIPanelAnimation>& animation : panelAnimations)
        if (animation) animation->ShowAnimation(animDuration);
}

void UIPanel::HideInstantly() {
    KillFade();
    CanvasGroup* group = PanelCanvasGroup();
    group->SetAlpha(0);
    group->interactable = false;
    group->blocksRaycasts = false;
    GameObject().SetActive(false);
    RecordScreen(false, false);
    for (const Ref<UIPanelAnimation>& animation : panelAnimations)
        if (animation) animation->HideAnimation(0);
}

void UIPanel::Hide(float animDuration) {
    KillFade();
    CanvasGroup* group = PanelCanvasGroup();
    // Input passes through at once, while the panel is still fading.
    group->interactable = false;
    group->blocksRaycasts = false;
    // The fade always takes the controller's duration; the argument only reaches the animations.
    const float fade = UIController::Instance ? UIController::Instance->AnimationDuration : animDuration;
    fadeTween = FadeGroup(group, 0, fade).OnComplete([self = Ref<UIPanel>(this)] {
        // The reference is checked because the panel may be destroyed before its fade ends.
        if (self) self->DeactivatePanel();
    });
    // The panel counts as hidden from the start of the fade, not from when its object is switched
    // off.
    RecordScreen(false, true);
    for (const Ref<UIPanelAnimation>& animation : panelAnimations)
        if (animation) animation->HideAnimation(animDuration);
}

void UIPanel::DeactivatePanel() {
    GameObject().SetActive(false);
}

void UIPanel::StartTutorial() {
    NotTaken("StartTutorial", "MenuPanel");
}

void UIPanel::InitMenu(Player* player, Player* opponent) {
    (void)player;
    (void)opponent;
    NotTaken("InitMenu", "MenuPanel");
}

void UIPanel::InitSuccess(Player* player, int rankWin) {
    (void)player;
    (void)rankWin;
    NotTaken("InitSuccess", "SuccessPanel");
}

void UIPanel::InitGameOver(Player* player, int rankLoose) {
    (void)player;
    (void)rankLoose;
    NotTaken("InitGameOver", "GameOverPanel");
}

void UIPanel::NotTaken(const char* operation, const char* expectedPanel) const {
    Log::Warning("[UIController] {} is not a {}: {} ignored", UIPanelNameText(PanelName), expectedPanel,
                 operation);
}

void UIPanel::RecordScreen(bool nowShown, bool animated) {
    // Hiding a panel that is already hidden is no screen change.
    const bool changes = nowShown || !shownKnown || shown;
    // Kept up to date with tracing off too, so tracing enabled later compares against the real
    // state.
    shownKnown = true;
    shown = nowShown;
    if (changes && Trace::Enabled())
        Trace::Record("screen",
                      {{"panel", UIPanelNameText(PanelName)}, {"shown", nowShown}, {"animated", animated}});
}

} // namespace ps
