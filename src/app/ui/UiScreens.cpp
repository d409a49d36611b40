#include "app/ui/UiScreens.h"

#include "app/ui/GoldDisplay.h"
#include "app/ui/ResultScreens.h"
#include "app/ui/RowLayout.h"
#include "app/ui/TitleScreen.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/EffectElement.h"
#include "presentation/EffectPreview.h"
#include "presentation/GameplayPanel.h"
#include "presentation/LifePreview.h"
#include "presentation/PlayerUI.h"
#include "screens/GameOverPanel.h"
#include "screens/MenuPanel.h"
#include "screens/SuccessPanel.h"
#include "screens/UIController.h"
#include "screens/UIPanel.h"
#include "shop/CurrencyManager.h"

namespace ps {
namespace {

// Anchor points of the parent's rectangle (canvas units run up from the bottom-left corner).
constexpr Vec2 Centre{0.5f, 0.5f};
constexpr Vec2 TopLeft{0, 1};
constexpr Vec2 TopRight{1, 1};
constexpr Vec2 BottomLeft{0, 0};
constexpr Vec2 Bottom{0.5f, 0};
constexpr Vec2 Left{0, 0.5f};

SceneObject* Element(Scene& scene, std::string name, Transform& parent, Vec2 anchor, Vec2 pivot, Vec2 size,
                     Vec2 position = {0, 0}) {
    SceneObject* o = scene.CreateObject(std::move(name), &parent);
    RectTransform::Of(*o).Place(anchor, pivot, size, position);
    return o;
}

SceneObject* Stretched(Scene& scene, std::string name, Transform& parent) {
    SceneObject* o = scene.CreateObject(std::move(name), &parent);
    RectTransform::Of(*o).Stretch();
    return o;
}

// Nothing the match screens draw takes a press: presses on the board reach the tiles.
Image* Paint(SceneObject& o, const Color& color, std::string sprite = {}) {
    auto* image = o.AddComponent<Image>();
    image->color = color;
    image->sprite = std::move(sprite);
    image->raycastTarget = false;
    return image;
}

Text* Label(SceneObject& o, std::string words, float size, const Color& color,
            TextAnchor alignment = TextAnchor::MiddleCenter) {
    auto* text = o.AddComponent<Text>();
    text->text = std::move(words);
    text->fontSize = size;
    text->color = color;
    text->alignment = alignment;
    text->raycastTarget = false;
    return text;
}

template <class Panel>
Panel* AddPanel(Scene& scene, std::string name, Transform& parent, UIPanelName panelName) {
    SceneObject* o = Stretched(scene, std::move(name), parent);
    o->AddComponent<CanvasGroup>();
    auto* panel = o->AddComponent<Panel>();
    panel->PanelName = panelName;
    return panel;
}

PlayerUI* Badge(Scene& scene, std::string name, Transform& parent, Vec2 anchor, Vec2 position,
                const ScreensContent::Gameplay& g, const Color& sideColor, std::string shownName) {
    SceneObject* o = Element(scene, std::move(name), parent, anchor, anchor, {460, 120}, position);
    Paint(*o, g.bannerColor, "RoundedRect");
    SceneObject* stripe = Element(scene, "Stripe", o->GetTransform(), Left, Left, {14, 120});
    Paint(*stripe, sideColor);
    SceneObject* nameObject =
        Element(scene, "Name", o->GetTransform(), TopLeft, TopLeft, {420, 66}, {30, -6});
    SceneObject* rankObject =
        Element(scene, "Ranked", o->GetTransform(), BottomLeft, BottomLeft, {420, 48}, {30, 6});
    auto* badge = o->AddComponent<PlayerUI>();
    badge->namePlayer = Label(*nameObject, std::move(shownName), 44, g.textColor, TextAnchor::MiddleLeft);
    badge->rankedPlayer = Label(*rankObject, "", 34, g.timerColor, TextAnchor::MiddleLeft);
    return badge;
}

LifePreview* LifeBar(Scene& scene, std::string name, Transform& parent, Vec2 anchor, Vec2 position,
                     const ScreensContent::Gameplay& g, const Color& sideColor) {
    SceneObject* o = Element(scene, std::move(name), parent, anchor, anchor, {460, 48}, position);
    Paint(*o, g.lifeBackColor, "RoundedRect");
    SceneObject* fillObject = Stretched(scene, "Fill", o->GetTransform());
    RectTransform::Of(*fillObject).Stretch(4);
    Image* fill = Paint(*fillObject, sideColor);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillOrigin = Image::FillOrigin::Left;
    SceneObject* number = Stretched(scene, "LifeText", o->GetTransform());
    auto* life = o->AddComponent<LifePreview>();
    life->fillLife = fill;
    life->lifeText = Label(*number, "", 36, g.textColor);
    return life;
}

// A badge of the effect row: the kind's icon (set when a badge is made) and its count.
Prefab EffectBadge(const ScreensContent::Gameplay& g) {
    const Color textColor = g.textColor;
    const Color back = g.lifeBackColor;
    return Prefab("EffectBadge", [textColor, back](Scene& scene) {
        SceneObject* root = scene.CreateObject("EffectBadge");
        root->SetActive(false);
        RectTransform::Of(*root).Place(Left, Left, {100, 64});
        Paint(*root, back, "RoundedRect");
        SceneObject* icon = Element(scene, "Icon", root->GetTransform(), Left, Left, {56, 56}, {4, 0});
        SceneObject* count = Element(scene, "Count", root->GetTransform(), Left, Left, {44, 56}, {58, 0});
        auto* element = root->AddComponent<EffectElement>();
        element->icone = Paint(*icon, Color::White());
        element->textEffect = Label(*count, "", 30, textColor, TextAnchor::MiddleLeft);
        root->SetActive(true);
        return root;
    });
}

EffectPreview* EffectRow(Scene& scene, std::string name, Transform& parent, Vec2 anchor, Vec2 position,
                         const ScreensContent::Gameplay& g) {
    SceneObject* o = Element(scene, std::move(name), parent, anchor, anchor, {440, 64}, position);
    SceneObject* row = Element(scene, "Row", o->GetTransform(), Left, Left, {0, 64});
    row->AddComponent<RowLayout>();
    auto* preview = o->AddComponent<EffectPreview>();
    preview->parentEffect = row;
    preview->effect = EffectBadge(g);
    return preview;
}

SceneObject* TurnBanner(Scene& scene, std::string name, Transform& parent, const std::string& words,
                        const Color& sideColor, const ScreensContent::Gameplay& g) {
    SceneObject* o = Element(scene, std::move(name), parent, Centre, Centre, {1080, 170}, {0, 160});
    Paint(*o, g.bannerColor);
    SceneObject* stripe = Element(scene, "Stripe", o->GetTransform(), Bottom, Bottom, {1080, 12});
    Paint(*stripe, sideColor);
    Label(*Stretched(scene, "Words", o->GetTransform()), words, 84, g.textColor);
    return o;
}

SceneObject* Hint(Scene& scene, std::string name, Transform& parent, const std::string& words,
                  const ScreensContent::Gameplay& g) {
    SceneObject* o = Stretched(scene, std::move(name), parent);
    RectTransform::Of(*o).Stretch(20);
    auto* text = Label(*o, words, 46, g.textColor);
    text->wrap = true;
    o->SetActive(false);
    return o;
}

GameplayPanel* BuildGameplay(Scene& scene, Transform& parent, const SceneContent& content,
                             UiScreens::Built& out) {
    const ScreensContent::Gameplay& g = content.screens.gameplay;
    const Color human = content.match.player.color_Player;
    const Color computer = content.match.opponents.color_Player;
    auto* panel = AddPanel<GameplayPanel>(scene, "Gameplay", parent, UIPanelName::GAMEPLAY);
    Transform& root = panel->GetTransform();

    // The computer's tower stands at the top of the screen, the player's at the bottom.
    panel->opponentUI = Badge(scene, "OpponentBadge", root, TopLeft, {30, -40}, g, computer, "");
    out.opponent.lifeUI = LifeBar(scene, "OpponentLife", root, TopLeft, {30, -176}, g, computer);
    out.opponent.effectPreview = EffectRow(scene, "OpponentEffects", root, TopLeft, {510, -168}, g);
    panel->playerUI = Badge(scene, "PlayerBadge", root, BottomLeft, {30, 40}, g, human, "YOU");
    out.player.lifeUI = LifeBar(scene, "PlayerLife", root, BottomLeft, {30, 176}, g, human);
    out.player.effectPreview = EffectRow(scene, "PlayerEffects", root, BottomLeft, {510, 168}, g);

    panel->parentTurnPlayer = TurnBanner(scene, "TurnPlayer", root, g.turnPlayerText, human, g);
    panel->parentTurnOpponent = TurnBanner(scene, "TurnOpponent", root, g.turnOpponentText, computer, g);
    panel->easeTurnInfoIN = g.easeTurnInfoIN;
    panel->easeTurnInfoOUT = g.easeTurnInfoOUT;

    SceneObject* round = Element(scene, "RoundBanner", root, Centre, Centre, {1080, 280});
    Paint(*round, g.bannerColor);
    SceneObject* title = Element(scene, "Title", round->GetTransform(), Centre, Centre, {1000, 130}, {0, 50});
    panel->parentInfoManche = round;
    panel->textInfoManche = Label(*title, "", 100, g.textColor);
    SceneObject* damage =
        Element(scene, "Damage", round->GetTransform(), Centre, Centre, {1000, 80}, {0, -70});
    panel->parentMultiplicateur = damage;
    panel->textInfoMancheMultiplicateur = Label(*damage, "", 54, g.warningColor);
    panel->easeTurnInfoMancheIN = g.easeTurnInfoMancheIN;
    panel->easeTurnInfoMancheOUT = g.easeTurnInfoMancheOUT;

    // Hidden 700 units up from its place, the timer leaves through the top of the screen.
    SceneObject* timer = Element(scene, "Timer", root, TopRight, Centre, {170, 170}, {-120, -130});
    SceneObject* halo = Element(scene, "Warning", timer->GetTransform(), Centre, Centre, {210, 210});
    Color warning = g.warningColor;
    warning.a = 0;
    panel->waringImage = Paint(*halo, warning, "Circle");
    SceneObject* ring = Element(scene, "Ring", timer->GetTransform(), Centre, Centre, {170, 170});
    Image* fill = Paint(*ring, g.timerColor, "Circle");
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Radial360;
    fill->fillOrigin = Image::FillOrigin::Top;
    fill->fillClockwise = true;
    panel->imageTimer = fill;
    // A disc over the middle of the draining pie makes it a ring.
    Paint(*Element(scene, "Hole", timer->GetTransform(), Centre, Centre, {124, 124}), g.bannerColor,
          "Circle");
    SceneObject* count = Element(scene, "Count", timer->GetTransform(), Centre, Centre, {150, 110});
    panel->text = Label(*count, "", 72, g.textColor);
    panel->timerObj = timer;
    panel->timerWarning = g.timerWarning;

    // Parked 100 units to the right, the badge is off the screen's edge.
    SceneObject* badge = Element(scene, "MultiplierBadge", root, TopRight, TopRight, {90, 70}, {-10, -250});
    Paint(*badge, g.warningColor, "RoundedRect");
    panel->transMultiplicateur = badge;
    panel->multiplicateur = Label(*Stretched(scene, "Words", badge->GetTransform()), "", 44, g.textColor);

    // 900 wide and centred, the tutorial panels are out of sight 1000 units to the left.
    SceneObject* tuto = Element(scene, "TutoPanel", root, Bottom, Bottom, {900, 190}, {0, 330});
    Paint(*tuto, g.bannerColor, "RoundedRect");
    panel->parentTuto = tuto;
    panel->text1 = Hint(scene, "Hint1", tuto->GetTransform(), g.text1, g);
    panel->text2 = Hint(scene, "Hint2", tuto->GetTransform(), g.text2, g);
    panel->text3 = Hint(scene, "Hint3", tuto->GetTransform(), g.text3, g);
    SceneObject* tutoWarning = Element(scene, "TutoWarning", root, Bottom, Bottom, {900, 120}, {0, 540});
    Paint(*tutoWarning, g.warningColor, "RoundedRect");
    Label(*Stretched(scene, "Words", tutoWarning->GetTransform()), g.tutoWarningText, 44, g.textColor);
    panel->parentTutoWarning = tutoWarning;
    return panel;
}

} // namespace

UiScreens::Built UiScreens::Build(Scene& scene, const SceneContent& content, SceneObject& managers) {
    const ScreensContent& screens = content.screens;
    Built out;
    SceneObject* canvasObject = scene.CreateObject("Canvas");
    canvasObject->SetActive(false);
    canvasObject->SetLayer(5); // "UI"
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvas->SetReferenceResolution(screens.referenceResolution);
    canvas->SetMatchWidthOrHeight(screens.matchWidthOrHeight);
    RectTransform::Of(*canvasObject);
    out.canvas = canvasObject;

    SceneObject* safe = Stretched(scene, "ScreenOffset", canvasObject->GetTransform());
    Transform& screensRoot = safe->GetTransform();
    // The intro is made first (the title screen's matchmaking view starts it) and placed last
    // under the canvas below, so it lies above every screen.
    SceneObject* introParent = Stretched(scene, "VersusIntroLayer", canvasObject->GetTransform());
    out.intro = &TitleScreen::BuildVersusIntro(scene, introParent->GetTransform(), screens.title);

    std::vector<Ref<UIPanel>> panels;
    out.title = &TitleScreen::Build(scene, screensRoot, screens.title, *out.intro);
    panels.emplace_back(out.title);
    out.gameplay = BuildGameplay(scene, screensRoot, content, out);
    panels.emplace_back(out.gameplay);
    const ResultScreens::Success success = ResultScreens::BuildSuccess(scene, screensRoot, screens.results);
    out.success = success.panel;
    panels.emplace_back(out.success);
    out.gameOver = &ResultScreens::BuildGameOver(scene, screensRoot, screens.results);
    panels.emplace_back(out.gameOver);
    // Above the screens: the total shows over the title and counts up over the success screen.
    out.gold = &GoldDisplay::Build(scene, screensRoot, managers, screens.gold);
    out.gold->TMPCurrencyText.emplace_back(success.pendingText);

    SceneObject* flash = Stretched(scene, "Flash", canvasObject->GetTransform());
    Image* flashImage = Paint(*flash, Color(1, 1, 1, 0));
    // The loading lock covers everything and takes every press while it shows.
    SceneObject* lock = Stretched(scene, "LoadingLock", canvasObject->GetTransform());
    Paint(*lock, Color(0, 0, 0, 0.5f))->raycastTarget = true;
    Label(*Element(scene, "Words", lock->GetTransform(), Centre, Centre, {800, 120}), "...", 80,
          Color::White());
    introParent->GetTransform().SetAsLastSibling();

    auto* controller = canvasObject->AddComponent<UIController>();
    controller->ScreenOffset = &RectTransform::Of(*safe);
    controller->AnimationDuration = screens.AnimationDuration;
    controller->AnimationEase = screens.AnimationEase;
    controller->UIPanels = std::move(panels);
    controller->RewardedLoadingLockGo = lock;
    controller->FlashImage = flashImage;
    controller->FlashDuration = screens.FlashDuration;
    controller->FlashEase = screens.FlashEase;
    out.controller = controller;
    return out;
}

} // namespace ps
