#include "app/ui/TitleScreen.h"

#include "app/ui/ScreenParts.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/InfoPlayerUI.h"
#include "presentation/VS_Panel.h"
#include "screens/LookingForGame.h"
#include "screens/MenuPanel.h"

namespace ps {

namespace {

constexpr Vec2 Centre{0.5f, 0.5f};
constexpr float HalfHeight = 320;

} // namespace

VS_Panel& TitleScreen::BuildVersusIntro(Scene& scene, Transform& parent, const Content& content) {
    SceneObject& root = ScreenParts::Stretched(scene, "VersusIntro", parent);
    root.SetActive(false); // on only while the intro plays
    // While it plays it takes every press: the title's play button under it would start a
    // search (and a second intro) in the middle of the tutorial's.
    Image* blocker = root.AddComponent<Image>();
    blocker->color = Color(0, 0, 0, 0);
    blocker->raycastTarget = true;
    VS_Panel* intro = root.AddComponent<VS_Panel>();
    intro->effectEnd = content.effectEnd;
    intro->delayStart = content.delayStart;

    // The halves meet on the centre line: the opponent's from above, the player's from below.
    Image& upper = ScreenParts::Rect(scene, "VS_Upper", root.GetTransform(), Centre, {0.5f, 0},
                                     {1080, HalfHeight}, {0, 0}, content.opponentColor);
    Image& lower = ScreenParts::Rect(scene, "VS_Lower", root.GetTransform(), Centre, {0.5f, 1},
                                     {1080, HalfHeight}, {0, 0}, content.playerColor);
    intro->sizeLeft = &upper.GameObject();
    intro->sizeRight = &lower.GameObject();
    intro->nameText_Opponent =
        &ScreenParts::Label(scene, "VS_OpponentName", upper.GetTransform(), {0.5f, 0.5f}, {900, 110}, {0, 45},
                            "", 72, content.textColor);
    intro->scoreText_Opponent =
        &ScreenParts::Label(scene, "VS_OpponentScore", upper.GetTransform(), {0.5f, 0.5f}, {900, 80},
                            {0, -55}, "", 52, content.textColor);
    intro->nameText_player = &ScreenParts::Label(scene, "VS_PlayerName", lower.GetTransform(), {0.5f, 0.5f},
                                                 {900, 110}, {0, 45}, "", 72, content.textColor);
    intro->scoreText_player = &ScreenParts::Label(scene, "VS_PlayerScore", lower.GetTransform(), {0.5f, 0.5f},
                                                  {900, 80}, {0, -55}, "", 52, content.textColor);

    Image& emblem = ScreenParts::Rect(scene, "VS_Emblem", root.GetTransform(), Centre, Centre, {240, 240},
                                      {0, 0}, content.emblemColor);
    ScreenParts::Label(scene, "VS_EmblemText", emblem.GetTransform(), Centre, {240, 240}, {0, 0},
                       content.versusText, 110, content.backColor);
    intro->VS_trans = &emblem.GameObject();
    return *intro;
}

MenuPanel& TitleScreen::Build(Scene& scene, Transform& parent, const Content& content, VS_Panel& intro) {
    SceneObject& root = ScreenParts::Stretched(scene, "TitleScreen", parent);
    root.AddComponent<CanvasGroup>();
    Image* back = root.AddComponent<Image>();
    back->color = content.backColor;
    MenuPanel* panel = root.AddComponent<MenuPanel>();
    panel->PanelName = UIPanelName::TITLE_SCREEN;

    ScreenParts::Label(scene, "Title", root.GetTransform(), {0.5f, 0.78f}, {1000, 200}, {0, 0}, content.title,
                       120, content.textColor);

    // The menu view: the player's badge and the play button.
    SceneObject& menu = ScreenParts::Stretched(scene, "Menu", root.GetTransform());
    panel->menu = &menu;
    Image& badge = ScreenParts::Rect(scene, "PlayerBadge", menu.GetTransform(), {0.5f, 0.55f}, Centre,
                                     {720, 280}, {0, 0}, content.playerColor);
    InfoPlayerUI* info = badge.GameObject().AddComponent<InfoPlayerUI>();
    info->maxCharacter = content.maxCharacter;
    Image& fieldBack = ScreenParts::Rect(scene, "NameField", badge.GetTransform(), Centre, Centre, {620, 110},
                                         {0, 55}, Color(0, 0, 0, 0.25f));
    InputField* field = fieldBack.GameObject().AddComponent<InputField>();
    // Typing stops at the limit; the badge still refuses a longer name set any other way.
    field->characterLimit = content.maxCharacter;
    field->textComponent = &ScreenParts::Label(scene, "NameFieldText", fieldBack.GetTransform(), Centre,
                                               {600, 110}, {0, 0}, "", 64, content.textColor);
    info->textPseudo = field;
    info->textScore = &ScreenParts::Label(scene, "PlayerScore", badge.GetTransform(), Centre, {620, 90},
                                          {0, -70}, "", 56, content.textColor);
    panel->playerInfo = info;

    Button& play = ScreenParts::MakeButton(scene, "PlayButton", menu.GetTransform(), {0.5f, 0.3f}, {540, 180},
                                           {0, 0}, content.playText, content.buttonColor, content.textColor);
    play.onClick.AddListener([menuPanel = Ref<MenuPanel>(panel)] {
        if (menuPanel) menuPanel->StartLooking();
    });
    panel->playButton = &play;

    // The matchmaking view, shown instead of the menu while the search runs.
    SceneObject& view = ScreenParts::Stretched(scene, "Matchmaking", root.GetTransform());
    LookingForGame* looking = view.AddComponent<LookingForGame>();
    looking->timeLookingForPlayer = content.timeLookingForPlayer;
    looking->textLooking = &ScreenParts::Label(scene, "LookingText", view.GetTransform(), {0.5f, 0.5f},
                                               {1000, 120}, {0, 60}, "", 72, content.textColor);
    looking->textEstimateTime = &ScreenParts::Label(scene, "EstimateText", view.GetTransform(), {0.5f, 0.5f},
                                                    {1000, 90}, {0, -60}, "", 52, content.textColor);
    looking->VSPanel = &intro;
    panel->looking = looking;
    return *panel;
}

} // namespace ps
