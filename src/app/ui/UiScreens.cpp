#include "app/ui/UiScreens.h"

#include "app/ui/GoldDisplay.h"
#include "app/ui/ResultScreens.h"
#include "app/ui/RewardsScreens.h"
#include "app/ui/RowLayout.h"
#include "app/ui/SavingNotice.h"
#include "app/ui/ScreenParts.h"
#include "app/ui/SettingsScreen.h"
#include "app/ui/ShopScreen.h"
#include "app/ui/TitleScreen.h"
#include "common/UIController.h"
#include "common/UIPanel.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/EffectElement.h"
#include "presentation/EffectPreview.h"
#include "presentation/GameplayPanel.h"
#include "presentation/LifePreview.h"
#include "presentation/PlayerUI.h"
#include "rewards/RewardsRoute.h"
#include "screens/GameOverPanel.h"
#include "screens/MenuPanel.h"
#include "screens/SuccessPanel.h"
#include "shop/CurrencyManager.h"
#include "shop/EquipedItemsDisplayer.h"
#include "shop/ShopManager.h"

namespace ps {
namespace {

using P = ScreenParts;

// Anchor points of the parent's rectangle (canvas units run up from the bottom-left corner).
constexpr Vec2 Centre{0.5f, 0.5f};
constexpr Vec2 TopLeft{0, 1};
constexpr Vec2 TopRight{1, 1};
constexpr Vec2 BottomLeft{0, 0};
constexpr Vec2 Bottom{0.5f, 0};
constexpr Vec2 Top{0.5f, 1};
constexpr Vec2 Left{0, 0.5f};
constexpr Vec2 BottomRight{1, 0};

// Nothing the match screens draw takes a press: presses on the board reach the tiles.
Image& Card(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 pivot, Vec2 size,
            Vec2 position, const Color& color) {
    Image& image = P::Rect(scene, name, parent, anchor, pivot, size, position, color);
    image.raycastTarget = false;
    return image;
}

Color Opaque(const Color& c) {
    return Color(c.r, c.g, c.b, 1);
}

template <class Panel>
Panel* AddPanel(Scene& scene, const std::string& name, Transform& parent, UIPanelName panelName) {
    SceneObject& o = P::Stretched(scene, name, parent);
    o.AddComponent<CanvasGroup>();
    auto* panel = o.AddComponent<Panel>();
    panel->PanelName = panelName;
    return panel;
}

constexpr Vec2 BadgeSize{620, 120};
constexpr Vec2 LifeSize{560, 42};

// A side's card, one row at the screen's edge: a pill of the side's colour down its left
// edge, the name and, for the computer's side, a star with the ranked points on the top line,
// and the life bar along the bottom. The match never hands the human side to its badge, so
// the player's card shows only its name.
PlayerUI* Badge(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 position,
                const ScreensContent::Gameplay& g, const Color& sideColor, const std::string& shownName,
                bool withPoints) {
    Image& card = Card(scene, name, parent, anchor, anchor, BadgeSize, position, g.bannerColor);
    Transform& t = card.GetTransform();
    P::Picture(scene, "Stripe", t, Left, Left, {12, BadgeSize.y - 24}, {12, 0}, Opaque(sideColor),
               "RoundedRect:6");
    auto* badge = card.GameObject().AddComponent<PlayerUI>();
    badge->namePlayer = &P::OneLine(P::Label(scene, "Name", t, TopLeft, {withPoints ? 360.0f : 540.0f, 58},
                                             {40 + (withPoints ? 180.0f : 270.0f), -32}, shownName, 42,
                                             g.textColor, TextAnchor::MiddleLeft));
    if (!withPoints) return badge;
    P::Picture(scene, "Star", t, TopRight, Centre, {34, 34}, {-190, -32}, g.timerColor, "Star");
    badge->rankedPlayer = &P::Label(scene, "Ranked", t, TopRight, {160, 48}, {-90, -32}, "", 36, g.timerColor,
                                    TextAnchor::MiddleLeft);
    return badge;
}

// The life bar along the bottom of a side's card: a dark track, the fill in the side's colour,
// the life in the middle and a heart over its left end.
LifePreview* LifeBar(Scene& scene, const std::string& name, Transform& card,
                     const ScreensContent::Gameplay& g, const Color& sideColor) {
    Image& back = Card(scene, name, card, Bottom, Bottom, LifeSize, {14, 12}, g.lifeBackColor);
    back.sprite = "RoundedRect:21";
    Transform& t = back.GetTransform();
    Image& fill =
        P::Picture(scene, "Fill", t, Centre, Centre, {0, 0}, {0, 0}, Opaque(sideColor), "RoundedRect:17");
    RectTransform::Of(fill.GameObject()).Stretch(4);
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.fillOrigin = Image::FillOrigin::Left;
    auto* life = back.GameObject().AddComponent<LifePreview>();
    life->fillLife = &fill;
    life->lifeText = &P::FillLabel(scene, "LifeText", t, "", 32, g.textColor);
    P::Picture(scene, "Heart", t, Left, Centre, {50, 50}, {2, 0}, Color::Hex(0xF25C6E), "icon_heal");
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
        auto* image = root->AddComponent<Image>();
        image->color = back;
        image->sprite = "RoundedRect:20";
        image->raycastTarget = false;
        Transform& t = root->GetTransform();
        auto* element = root->AddComponent<EffectElement>();
        element->icone = &P::Picture(scene, "Icon", t, Left, Left, {56, 56}, {4, 0}, Color::White(), "");
        element->textEffect =
            &P::Label(scene, "Count", t, Left, {44, 56}, {80, 0}, "", 32, textColor, TextAnchor::MiddleLeft);
        root->SetActive(true);
        return root;
    });
}

EffectPreview* EffectRow(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 position,
                         const ScreensContent::Gameplay& g) {
    // Room for the two kinds that show here (shield, poison).
    SceneObject& o = P::Element(scene, name, parent, anchor, anchor, {220, 64}, position);
    SceneObject& row = P::Element(scene, "Row", o.GetTransform(), Left, Left, {0, 64});
    row.AddComponent<RowLayout>();
    auto* preview = o.AddComponent<EffectPreview>();
    preview->parentEffect = &row;
    preview->effect = EffectBadge(g);
    return preview;
}

// A band across the screen edged above and below in another colour.
Image& EdgedBand(Scene& scene, const std::string& name, Transform& parent, float height, Vec2 position,
                 const Color& back, const Color& edgeColor) {
    Image& band = Card(scene, name, parent, Centre, Centre, {1080, height}, position, back);
    for (const Vec2 edge : {Bottom, Top})
        P::Picture(scene, "Stripe", band.GetTransform(), edge, edge, {1080, 12}, {0, 0}, Opaque(edgeColor),
                   "");
    return band;
}

SceneObject* TurnBanner(Scene& scene, const std::string& name, Transform& parent, const std::string& words,
                        const Color& sideColor, const ScreensContent::Gameplay& g) {
    Image& band = EdgedBand(scene, name, parent, 170, {0, 160}, g.bannerColor, sideColor);
    P::FillLabel(scene, "Words", band.GetTransform(), words, 84, g.textColor);
    return &band.GameObject();
}

SceneObject* Hint(Scene& scene, const std::string& name, Transform& parent, const std::string& words,
                  const ScreensContent::Gameplay& g) {
    Text& text = P::FillLabel(scene, name, parent, words, 46, g.textColor, 20);
    text.wrap = true;
    text.GameObject().SetActive(false);
    return &text.GameObject();
}

// The turn's clock: a dark track, the draining ring in the timer's colour, the seconds on a
// solid disc in its middle and, behind it all, the halo that blinks at the end of the move.
void Timer(Scene& scene, Transform& root, GameplayPanel& panel, const ScreensContent::Gameplay& g,
           const ScreensContent::Layout& l) {
    // In the top-right corner, level with the computer's name card; hidden 700 units up from
    // its place, it leaves through the top of the screen.
    SceneObject& timer = P::Element(scene, "Timer", root, TopRight, TopRight, {120, 120}, {-l.edge, -l.edge});
    Transform& t = timer.GetTransform();
    Color warning = g.warningColor;
    warning.a = 0;
    panel.waringImage =
        &P::Picture(scene, "Warning", t, Centre, Centre, {156, 156}, {0, 0}, warning, "Circle");
    P::Picture(scene, "Track", t, Centre, Centre, {120, 120}, {0, 0}, g.lifeBackColor, "Circle");
    Image& fill = P::Picture(scene, "Ring", t, Centre, Centre, {120, 120}, {0, 0}, g.timerColor, "Circle");
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Radial360;
    fill.fillOrigin = Image::FillOrigin::Top;
    fill.fillClockwise = true;
    panel.imageTimer = &fill;
    // A disc over the middle of the draining pie makes it a ring; solid, so the pie does not
    // show through it.
    P::Picture(scene, "Hole", t, Centre, Centre, {88, 88}, {0, 0}, Opaque(P::Darker(g.bannerColor, 0.1f)),
               "Circle");
    panel.text = &P::Label(scene, "Count", t, Centre, {100, 80}, {0, 0}, "", 54, g.textColor);
    panel.timerObj = &timer;
}

GameplayPanel* BuildGameplay(Scene& scene, Transform& parent, const SceneContent& content,
                             UiScreens::Built& out) {
    const ScreensContent::Gameplay& g = content.screens.gameplay;
    const ScreensContent::Layout& l = content.screens.layout;
    const Color human = content.match.player.color_Player;
    const Color computer = content.match.opponents.color_Player;
    auto* panel = AddPanel<GameplayPanel>(scene, "Gameplay", parent, UIPanelName::GAMEPLAY);
    static_cast<GameplayPanelSettings&>(*panel) = g;
    Transform& root = panel->GetTransform();

    // One row of cards at the top for the computer, whose tower stands at the top of the
    // screen, and one at the bottom for the player: the side's card (name, points, life bar),
    // its effects beside it, the turn's clock in the top-right corner and the round's
    // multiplier in the bottom-right one. The world is framed in what the rows leave free
    // (ViewFraming), so nothing here covers a tower, the figure or the board.
    const float effectsX = l.edge + BadgeSize.x + l.rowGap;
    panel->opponentUI =
        Badge(scene, "OpponentBadge", root, TopLeft, {l.edge, -l.edge}, g, computer, "", true);
    out.opponent.lifeUI = LifeBar(scene, "OpponentLife", panel->opponentUI->GetTransform(), g, computer);
    out.opponent.effectPreview =
        EffectRow(scene, "OpponentEffects", root, TopLeft, {effectsX, -l.edge - BadgeSize.y + 64 + 14}, g);
    panel->playerUI = Badge(scene, "PlayerBadge", root, BottomLeft, {l.edge, l.edge}, g, human, "YOU", false);
    out.player.lifeUI = LifeBar(scene, "PlayerLife", panel->playerUI->GetTransform(), g, human);
    out.player.effectPreview =
        EffectRow(scene, "PlayerEffects", root, BottomLeft, {effectsX, l.edge + 14}, g);

    panel->parentTurnPlayer = TurnBanner(scene, "TurnPlayer", root, g.turnPlayerText, human, g);
    panel->parentTurnOpponent = TurnBanner(scene, "TurnOpponent", root, g.turnOpponentText, computer, g);

    // The round's band, edged in the timer's gold: the round in large letters, the damage
    // multiplier under it.
    Image& round = EdgedBand(scene, "RoundBanner", root, 280, {0, 0}, g.bannerColor, g.timerColor);
    panel->parentInfoManche = &round.GameObject();
    panel->textInfoManche =
        &P::Label(scene, "Title", round.GetTransform(), Centre, {1000, 130}, {0, 44}, "", 104, g.textColor);
    Text& damage =
        P::Label(scene, "Damage", round.GetTransform(), Centre, {1000, 80}, {0, -72}, "", 56, g.warningColor);
    panel->parentMultiplicateur = &damage.GameObject();
    panel->textInfoMancheMultiplicateur = &damage;

    Timer(scene, root, *panel, g, l);

    // The round's multiplier in the bottom-right corner, in a window of its own size: parked
    // 100 units to the right it is out of the window, so it never shows elsewhere whatever the
    // screen's shape.
    SceneObject& comboWindow = P::Element(scene, "MultiplierWindow", root, BottomRight, BottomRight, {96, 84},
                                          {-l.edge, l.edge + (BadgeSize.y - 84) * 0.5f});
    comboWindow.AddComponent<RectMask>();
    Image& combo = Card(scene, "MultiplierBadge", comboWindow.GetTransform(), Centre, Centre, {96, 84},
                        {0, 0}, g.warningColor);
    panel->transMultiplicateur = &combo.GameObject();
    panel->multiplicateur = &P::FillLabel(scene, "Words", combo.GetTransform(), "", 52, g.textColor);

    // The tutorial's panels; where they rest beside the board is the layout's (GameplayLayout).
    Image& tuto = Card(scene, "TutoPanel", root, Centre, Centre, {900, 190}, {0, 0}, g.bannerColor);
    panel->parentTuto = &tuto.GameObject();
    panel->text1 = Hint(scene, "Hint1", tuto.GetTransform(), g.text1, g);
    panel->text2 = Hint(scene, "Hint2", tuto.GetTransform(), g.text2, g);
    panel->text3 = Hint(scene, "Hint3", tuto.GetTransform(), g.text3, g);
    Image& tutoWarning = Card(scene, "TutoWarning", root, Centre, Centre, {900, 120}, {0, 0}, g.warningColor);
    P::FillLabel(scene, "Words", tutoWarning.GetTransform(), g.tutoWarningText, 44, g.textColor);
    panel->parentTutoWarning = &tutoWarning.GameObject();

    for (const char* name : {"OpponentBadge", "OpponentLife", "OpponentEffects", "PlayerBadge", "PlayerLife",
                             "PlayerEffects", "Timer", "MultiplierWindow"})
        if (Transform* card = root.Find(name)) out.hudCards.emplace_back(&RectTransform::Of(card->Object()));
    return panel;
}

// The player figure's stage, shown with the shop (none when the scene has no figure).
SceneObject* FigureStage(Scene& scene) {
    for (EquipedItemsDisplayer* figure : scene.FindObjectsOfType<EquipedItemsDisplayer>(true))
        if (Transform* stage = figure->GetTransform().Find("ShopStage")) return &stage->Object();
    return nullptr;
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

    SceneObject* safe = &P::Stretched(scene, "ScreenOffset", canvasObject->GetTransform());
    Transform& screensRoot = safe->GetTransform();
    // The intro is made first (the title screen's matchmaking view starts it) and placed last
    // under the canvas below, so it lies above every screen.
    SceneObject* introParent = &P::Stretched(scene, "VersusIntroLayer", canvasObject->GetTransform());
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
    out.shop = ShopScreen::Build(scene, screensRoot, content.shop, FigureStage(scene)).manager;
    panels.emplace_back(out.shop->GameObject().GetComponent<UIPanel>());
    // Between a win and the next game: the keys, the mystery gift and the treasure room.
    const RewardsScreens::Built rewards =
        RewardsScreens::Build(scene, screensRoot, managers, content.rewards);
    panels.emplace_back(rewards.mystery);
    panels.emplace_back(rewards.treasureRoom);
    out.success->afterCollect = [route = Ref<RewardsRoute>(rewards.route)] {
        if (route) route->AfterWin();
    };
    if (SceneObject* menu = out.title->menu.Get()) {
        ShopScreen::AddShopButton(scene, menu->GetTransform(), content.shop);
        RewardsScreens::AddRoad(scene, menu->GetTransform(), content.rewards);
        SettingsScreen::Build(scene, menu->GetTransform(), canvasObject->GetTransform());
    }
    // Above the screens: the total shows over the title and counts up over the success screen.
    out.gold = &GoldDisplay::Build(scene, screensRoot, managers, screens.gold);
    out.gold->TMPCurrencyText.emplace_back(success.pendingText);

    auto cover = [&](const std::string& name, const Color& color) -> Image& {
        Image& image =
            P::Picture(scene, name, canvasObject->GetTransform(), Centre, Centre, {0, 0}, {0, 0}, color, "");
        RectTransform::Of(image.GameObject()).Stretch();
        return image;
    };
    Image* flashImage = &cover("Flash", Color(1, 1, 1, 0));
    // The loading lock covers everything and takes every press while it shows.
    Image& lockImage = cover("LoadingLock", Color(0, 0, 0, 0.5f));
    lockImage.raycastTarget = true;
    SceneObject* lock = &lockImage.GameObject();
    P::Label(scene, "Words", lock->GetTransform(), Centre, {800, 120}, {0, 0}, "...", 80, Color::White());
    // Over everything, a run that keeps nothing says so once.
    SceneObject& noticeHolder = P::Stretched(scene, "NotSavedNotice", canvasObject->GetTransform());
    Image& notSaved = P::Picture(scene, "NotSavedCard", noticeHolder.GetTransform(), Top, Top, {1000, 150},
                                 {0, -24}, Color(0.06f, 0.07f, 0.12f, 0.92f), "RoundedRect:30");
    notSaved.raycastTarget = false;
    Text& notSavedWords = P::FillLabel(scene, "Words", notSaved.GetTransform(), screens.title.notSavedText,
                                       40, screens.title.textColor, 24);
    notSavedWords.wrap = true;
    noticeHolder.AddComponent<SavingNotice>()->card = &notSaved.GameObject();
    noticeHolder.GetTransform().SetAsLastSibling();
    introParent->GetTransform().SetAsLastSibling();

    auto* controller = canvasObject->AddComponent<UIController>();
    controller->ScreenOffset = &RectTransform::Of(*safe);
    static_cast<UIControllerSettings&>(*controller) = screens;
    controller->UIPanels = std::move(panels);
    controller->RewardedLoadingLockGo = lock;
    controller->FlashImage = flashImage;
    out.controller = controller;
    return out;
}

} // namespace ps
