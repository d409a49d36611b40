/*
 * Switches between registered panels, keeps a stack of those shown, and fits the content container
 * to the safe area less a bottom strip. Navigation looks a panel up by its place in UIPanels and
 * funnels into ShowNamed, while forwarded match and result calls go through the listUI map built
 * in Awake. Offset changes only set a flag, and Update turns it into anchors. The banner height is
 * static, so a new controller picks it up again in Start.
 */
#include "common/UIController.h"

#include "common/GameplayDisplay.h"
#include "common/UIPanel.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace ps {

void UIController::Awake() {
    Instance = this;
    if (FlashImage) FlashImage->color = Color(1, 1, 1, 0);
    SetLoadingLockScreenState(false);
    // A map filled beforehand is kept as it is. Navigation still searches UIPanels, so the two
    // must name the same panels.
    if (listUI.empty()) {
        for (const Ref<UIPanel>& panel : UIPanels) {
            if (!panel) continue;
            if (listUI.count(panel->PanelName))
                Log::Error("[UIController] Two panels are named {}", UIPanelNameText(panel->PanelName));
            // The last one wins, as in the look-up by name.
            listUI[panel->PanelName] = panel;
        }
    }
}

namespace {

// A canvas on the object itself wins over one further up. The result may be null, and callers then
// fall back to screen-wide sizes.
Canvas* CanvasOf(const SceneObject& object) {
    if (Canvas* own = object.GetComponent<Canvas>()) return own;
    return object.GetComponentInParent<Canvas>();
}

} // namespace

void UIController::Start() {
    // Asks again for the height held in the static, so the first Update sets the anchors even if
    // nobody has requested an offset.
    SetScreenBottomOffset(lastBottomOffsetPIXELS);
}

void UIController::Update() {
    // The anchors are fractions of the screen: a window resized (or a new safe area) needs them
    // again, or the banner's strip would be kept free at its old share of the height.
    if (!scheduleUpdateOffset && ScreenOffset) {
        const Canvas* canvas = CanvasOf(GameObject());
        const Vec2 pixels = canvas ? canvas->ScreenSize() : UISystem::Of(*this).ScreenSize();
        const EdgeInsets insets = UISystem::Of(*this).SafeArea();
        // Compared with what was last applied, so the anchors are rewritten only when the size or
        // the insets differ.
        if (pixels != appliedScreen || !(insets == appliedInsets)) scheduleUpdateOffset = true;
    }
    if (scheduleUpdateOffset) ApplyScreenOffset();
}

void UIController::OnDestroy() {
    // A newer controller may already have taken the slot in its Awake, and clearing it blindly
    // would lose that one.
    if (Instance == this) Instance = nullptr;
}

int UIController::GetPanelIndex(UIPanelName name) const {
    // The loop doesn't stop at the first match, which makes the last duplicate win, as it does in
    // listUI.
    int found = -1;
    for (int i = 0; i < static_cast<int>(UIPanels.size()); ++i)
        if (UIPanels[i] && UIPanels[i]->PanelName == name) found = i;
    return found;
}

UIPanel* UIController::GetRegisteredPanel(UIPanelName name) const {
    const auto it = listUI.find(name);
    return it == listUI.end() ? nullptr : it->second.Get();
}

UIPanel* UIController::CurrentPanel() const {
    return screenHistory.empty() ? nullptr : screenHistory.back().Get();
}

int UIController::FindPanel(UIPanelName name) const {
    const int index = GetPanelIndex(name);
    if (index == -1) Log::Error("[UIController] Panel not found : {}", UIPanelNameText(name));
    return index;
}

void UIController::ShowPanel(UIPanelName name) {
    ShowPanel(name, true);
}

void UIController::ShowPanel(UIPanelName name, bool HideOtherPanels) {
    ShowNamed(name, HideOtherPanels, false);
}

void UIController::ShowPanelInstantly(UIPanelName name) {
    ShowPanelInstantly(name, true);
}

void UIController::ShowPanelInstantly(UIPanelName name, bool hideOtherPanels) {
    ShowNamed(name, hideOtherPanels, true);
}

// Shared path of the four show calls. An unknown name returns before anything is hidden, so the
// current screen stays up. The target is switched on before the others are hidden, and its own
// show call comes last because an instant show has just hidden it too.
void UIController::ShowNamed(UIPanelName name, bool hideOthers, bool instantly) {
    const int index = FindPanel(name);
    if (index == -1) return;
    UIPanel* target = UIPanels[index].Get();
    target->GameObject().SetActive(true);
    if (hideOthers)
        for (int i = 0; i < static_cast<int>(UIPanels.size()); ++i) {
            // Shown at once, the target is hidden with the others and shown again, so its
            // animations restart; a fade leaves it alone.
            if (instantly)
                HidePanelInstantly(i);
            else if (i != index)
                HidePanel(i);
        }
    // Only the top is compared, so showing the current screen again adds nothing, but A, B, A
    // leaves three entries. This test also lets ShowPrevious show the new top without pushing it
    // twice.
    if (CurrentPanel() != target) screenHistory.emplace_back(target);
    if (instantly)
        target->ShowInstantly();
    else
        target->Show(AnimationDuration);
}

void UIController::ShowPreviousPanel() {
    ShowPrevious(false);
}

void UIController::ShowPreviousPanelInstantly() {
    ShowPrevious(true);
}

void UIController::ShowPrevious(bool instantly) {
    // The top is the screen being left, so going back takes at least two entries.
    if (screenHistory.size() < 2) {
        Log::Error("Not enough screens in history");
        return;
    }
    // With A, B in the history, B is popped, A becomes the top, and ShowNamed shows A while hiding
    // B. The history ends as just A.
    screenHistory.pop_back();
    const UIPanel* top = CurrentPanel();
    // The top reference is null if its panel is gone. UNDEFINED then goes through the usual
    // look-up, which logs an error when no panel has that name.
    ShowNamed(top ? top->PanelName : UIPanelName::UNDEFINED, true, instantly);
}

void UIController::HidePanel(UIPanelName name) {
    const int index = FindPanel(name);
    if (index != -1) HidePanel(index);
}

void UIController::HidePanel(int index) {
    // The index is public input, so one out of range is ignored, as is an empty slot.
    if (index < 0 || index >= static_cast<int>(UIPanels.size())) return;
    if (UIPanel* panel = UIPanels[index].Get()) panel->Hide(AnimationDuration);
}

void UIController::HidePanelInstantly(UIPanelName name) {
    const int index = FindPanel(name);
    if (index != -1) HidePanelInstantly(index);
}

void UIController::HidePanelInstantly(int index) {
    if (index < 0 || index >= static_cast<int>(UIPanels.size())) return;
    if (UIPanel* panel = UIPanels[index].Get()) panel->HideInstantly();
}

void UIController::Flash() {
    Image* image = FlashImage.Get();
    if (!image) {
        Log::Error("Can't flash because FlashImage is null");
        return;
    }
    // An earlier flash still fading would keep writing the colour and fight the new one.
    flashTween.Kill();
    image->GameObject().SetActive(true);
    image->color = Color::White();
    // The callbacks hold a plain pointer to the image, so the tween is linked to the image's
    // object.
    flashTween = Tweens::Fade([image] { return image->color; }, [image](Color c) { image->color = c; }, 0,
                              FlashDuration)
                     .SetEase(FlashEase)
                     .SetLink(&image->GameObject());
}

// Records the height and leaves the layout to the next Update, so several calls in one frame cost
// one anchor change, with the last value winning. Without a container the call returns before
// storing anything, and the earlier height stays.
void UIController::SetScreenBottomOffset(float pixels) {
    if (!ScreenOffset) {
        Log::Error("You must fill a RectTransform as ScreenOffset");
        return;
    }
    scheduleUpdateOffset = true;
    lastBottomOffsetPIXELS = pixels;
    const Canvas* canvas = CanvasOf(GameObject());
    const float screenHeight = canvas ? canvas->ScreenSize().y : static_cast<float>(Screen::Height());
    const float referenceHeight =
        canvas ? canvas->ReferenceResolution().y : Canvas::DefaultReferenceResolution().y;
    // Pixels to reference units: 100 pixels on a screen 1000 high with a reference height of 2000
    // give 200. A height of zero gives 0 instead of a division by zero.
    lastBottomOffset = screenHeight > 0 ? pixels / screenHeight * referenceHeight : 0;
}

void UIController::ApplyScreenOffset() {
    RectTransform* container = ScreenOffset.Get();
    if (!container) {
        Log::Error(" SCREEN OFFSET NOT FOUND");
        return;
    }
    const Canvas* canvas = CanvasOf(GameObject());
    const Vec2 pixels = canvas ? canvas->ScreenSize() : UISystem::Of(*this).ScreenSize();
    const EdgeInsets insets = UISystem::Of(*this).SafeArea();
    const float x = insets.left;
    const float y = insets.bottom;
    const float width = pixels.x - insets.left - insets.right;
    const float height = pixels.y - insets.top - insets.bottom;
    // Recorded even when the size is zero and no anchors are set. Once a real size arrives it
    // differs from this record, and Update schedules the work again.
    appliedScreen = pixels;
    appliedInsets = insets;
    // For a 1000 by 2000 screen with insets of 40 at the bottom and 60 at the top and a banner of
    // 100, the height is 1900, and the vertical anchors are 140 / 2000 = 0.07 and 1940 / 2000 =
    // 0.97. The banner moves only the lower edge.
    if (pixels.x > 0 && pixels.y > 0)
        // The banner's height is in pixels, and so is the screen's: the container rises by just the
        // banner. (`lastBottomOffset`, the same height in reference units, would raise it twice as
        // far on a screen half the reference's height and leave the scene showing between the two.)
        container->SetAnchors({x / pixels.x, (y + lastBottomOffsetPIXELS) / pixels.y},
                              {(x + width) / pixels.x, (y + height) / pixels.y});
    scheduleUpdateOffset = false;
}

void UIController::SetLoadingLockScreenState(bool locked) {
    if (RewardedLoadingLockGo) RewardedLoadingLockGo->SetActive(locked);
}

// An unregistered screen gives null silently, while a registered one of the wrong type also logs a
// warning. The cast goes sideways, from the panel base to the display interface, so it needs the
// panel's runtime type. Callers must test for null.
GameplayDisplay* UIController::Gameplay() const {
    UIPanel* panel = GetRegisteredPanel(UIPanelName::GAMEPLAY);
    if (!panel) return nullptr;
    auto* gameplay = dynamic_cast<GameplayDisplay*>(panel);
    if (!gameplay) Log::Warning("[UIController] GAMEPLAY is not a GameplayPanel: call ignored");
    return gameplay;
}

void UIController::StartTutorial() {
    // This needs no cast, unlike the match calls: the panel base declares the operation, and its
    // own version just logs that the call was ignored.
    if (UIPanel* panel = GetRegisteredPanel(UIPanelName::TITLE_SCREEN)) panel->StartTutorial();
}

void UIController::InitMenu(Player* player, Player* opponent) {
    if (UIPanel* panel = GetRegisteredPanel(UIPanelName::TITLE_SCREEN)) panel->InitMenu(player, opponent);
}

void UIController::InitPlayersUI(Player* player, Player* opponent) {
    if (GameplayDisplay* panel = Gameplay()) panel->RegisterUiPlayers(player, opponent);
}

void UIController::InitGamePlay() {
    if (GameplayDisplay* panel = Gameplay()) panel->Init();
}

void UIController::DisplayTurn(bool display, bool player) {
    if (GameplayDisplay* panel = Gameplay()) panel->DisplayTurn(display, player);
}

void UIController::DisplayTimer(bool display) {
    if (GameplayDisplay* panel = Gameplay()) panel->DisplayTimer(display);
}

void UIController::StartTimer(float time) {
    if (GameplayDisplay* panel = Gameplay()) panel->StartTimer(time);
}

void UIController::StopTimer() {
    if (GameplayDisplay* panel = Gameplay()) panel->StopTimer();
}

void UIController::SetMultiplicateur(int _multi) {
    if (GameplayDisplay* panel = Gameplay()) panel->SetMultiplicateur(_multi);
}

void UIController::DisplayManche(bool display, int manche, int multiplicateur) {
    if (GameplayDisplay* panel = Gameplay()) panel->DisplayManche(display, manche, multiplicateur);
}

void UIController::SetTutorial(int indexTuto) {
    if (GameplayDisplay* panel = Gameplay()) panel->DisplayTuto(indexTuto);
}

void UIController::HideTutorial() {
    if (GameplayDisplay* panel = Gameplay()) panel->HideTutorial();
}

void UIController::InitSuccessPanel(Player* player, int addScore) {
    if (UIPanel* panel = GetRegisteredPanel(UIPanelName::LEVEL_SUCCESS)) panel->InitSuccess(player, addScore);
}

void UIController::InitGameOver(Player* player, int addScore) {
    if (UIPanel* panel = GetRegisteredPanel(UIPanelName::GAME_OVER)) panel->InitGameOver(player, addScore);
}

} // namespace ps
