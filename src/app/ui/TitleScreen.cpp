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
#include "screens/LoopScale.h"
#include "screens/MenuPanel.h"

namespace ps {

namespace {

constexpr Vec2 Centre = ScreenParts::Centre;
// Closed, the two halves of the versus intro hide the title and the gold behind them.
constexpr float HalfHeight = 700;
// The emblem's radius at its largest (it lands from 1.4 times its size) stays clear of the
// names and points, which keep to the outer part of each half.
constexpr float EmblemSize = 260;
constexpr Color Ink{0.08f, 0.1f, 0.17f, 1};
// The play button's breath: 4 % larger and back, 0.8 s each way.
constexpr float PlayPulse = 0.04f;
constexpr float PlayPulseSeconds = 0.8f;

// One side's half of the intro: its colour, a darker seam along the centre line, the name and,
// under it, the ranked points on a dark pill. `nameY` is the name's height over the half's middle.
struct Half {
    Image* band = nullptr;
    Text* name = nullptr;
    Text* points = nullptr;
};
Half VersusHalf(Scene& scene, const std::string& name, Transform& parent, bool upper, const Color& color,
                const Color& textColor) {
    Half half;
    half.band = &ScreenParts::Rect(scene, name, parent, Centre, {0.5f, upper ? 0.0f : 1.0f},
                                   {1080, HalfHeight}, {0, 0}, color);
    Transform& t = half.band->GetTransform();
    ScreenParts::Picture(scene, name + "Seam", t, {0.5f, upper ? 0.0f : 1.0f}, {0.5f, upper ? 0.0f : 1.0f},
                         {1080, 14}, {0, 0}, ScreenParts::Darker(color, 0.3f), "");
    // Upper half: name at 380 over the centre line, points at 275; lower half: name at 300
    // under it, points at 405. Both read name first, and both stay outside the emblem.
    const float middle = HalfHeight * 0.5f * (upper ? 1 : -1);
    const float nameY = (upper ? 380 : -300) - middle;
    const float pointsY = (upper ? 275 : -405) - middle;
    half.name = &ScreenParts::OneLine(
        ScreenParts::Label(scene, name + "Name", t, Centre, {1000, 110}, {0, nameY}, "", 76, textColor));
    Image& pill = ScreenParts::Picture(scene, name + "PointsBack", t, Centre, Centre, {300, 72}, {0, pointsY},
                                       Color(0, 0, 0, 0.28f), "RoundedRect:36");
    half.points = &ScreenParts::Label(scene, name + "Points", pill.GetTransform(), Centre, {300, 72}, {0, 0},
                                      "", 50, textColor);
    return half;
}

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
    const Half upper =
        VersusHalf(scene, "VS_Upper", root.GetTransform(), true, content.opponentColor, content.textColor);
    const Half lower =
        VersusHalf(scene, "VS_Lower", root.GetTransform(), false, content.playerColor, content.textColor);
    intro->sizeLeft = &upper.band->GameObject();
    intro->sizeRight = &lower.band->GameObject();
    intro->nameText_Opponent = upper.name;
    intro->scoreText_Opponent = upper.points;
    intro->nameText_player = lower.name;
    intro->scoreText_player = lower.points;

    // A medal on the seam: the emblem's colour as its ring, a dark core and the word in white.
    Image& emblem = ScreenParts::Picture(scene, "VS_Emblem", root.GetTransform(), Centre, Centre,
                                         {EmblemSize, EmblemSize}, {0, 0}, content.emblemColor, "Circle");
    const float core = EmblemSize * 0.7f;
    Image& inner = ScreenParts::Picture(scene, "VS_EmblemCore", emblem.GetTransform(), Centre, Centre,
                                        {core, core}, {0, 0}, Ink, "Circle");
    ScreenParts::Label(scene, "VS_EmblemText", inner.GetTransform(), Centre, {core, core}, {0, 4},
                       content.versusText, 96, content.textColor);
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

    // The name on a dark plate with a gold rule under it: it stays readable over the tower
    // standing behind it.
    Image& plate =
        ScreenParts::Picture(scene, "TitlePlate", root.GetTransform(), {0.5f, 0.8f}, Centre, {940, 230},
                             {0, 0}, Color(Ink.r, Ink.g, Ink.b, 0.72f), "RoundedRect:40");
    ScreenParts::Picture(scene, "TitleRule", plate.GetTransform(), {0.5f, 0}, {0.5f, 0}, {620, 12}, {0, 30},
                         content.emblemColor, "RoundedRect:6");
    ScreenParts::Label(scene, "Title", plate.GetTransform(), Centre, {920, 190}, {0, 14}, content.title, 140,
                       content.textColor);

    // The menu view: the player's badge and the play button.
    SceneObject& menu = ScreenParts::Stretched(scene, "Menu", root.GetTransform());
    panel->menu = &menu;
    // The badge: a dark card, the editable name on a band of the player's colour and the ranked
    // points on a pill with a star.
    Image& badge = ScreenParts::Rect(scene, "PlayerBadge", menu.GetTransform(), {0.5f, 0.53f}, Centre,
                                     {760, 320}, {0, 0}, Color(Ink.r, Ink.g, Ink.b, 0.9f));
    InfoPlayerUI* info = badge.GameObject().AddComponent<InfoPlayerUI>();
    info->maxCharacter = content.maxCharacter;
    Image& header = ScreenParts::Picture(scene, "BadgeHeader", badge.GetTransform(), {0.5f, 1}, {0.5f, 1},
                                         {728, 150}, {0, -16}, content.playerColor, "RoundedRect:30");
    Image& fieldBack = ScreenParts::Rect(scene, "NameField", header.GetTransform(), Centre, Centre,
                                         {680, 112}, {0, 0}, Color(0, 0, 0, 0.22f));
    InputField* field = fieldBack.GameObject().AddComponent<InputField>();
    // Typing stops at the limit; the badge still refuses a longer name set any other way.
    field->characterLimit = content.maxCharacter;
    field->textComponent =
        &ScreenParts::OneLine(ScreenParts::Label(scene, "NameFieldText", fieldBack.GetTransform(), Centre,
                                                 {660, 112}, {0, 0}, "", 68, content.textColor));
    info->textPseudo = field;
    // A caret while the name is typed, and under the badge a word when the name is cut.
    field->caret = &ScreenParts::Picture(scene, "NameCaret", field->textComponent->GetTransform(), Centre,
                                         {0, 0.5f}, {6, 64}, {0, 0}, content.textColor, "");
    field->caret->raycastTarget = false;
    Text& cut = ScreenParts::Label(scene, "NameCutNote", badge.GetTransform(), {0.5f, 0}, {760, 70}, {0, -50},
                                   "", 44, content.emblemColor);
    info->cutNote = &cut;
    info->cutText = content.nameCutText;
    Image& points = ScreenParts::Picture(scene, "PlayerScoreBack", badge.GetTransform(), {0.5f, 0}, {0.5f, 0},
                                         {380, 112}, {0, 24}, Color(1, 1, 1, 0.08f), "RoundedRect:56");
    ScreenParts::Picture(scene, "PlayerScoreStar", points.GetTransform(), {0, 0.5f}, {0, 0.5f}, {84, 84},
                         {18, 0}, content.emblemColor, "Star");
    info->textScore = &ScreenParts::Label(scene, "PlayerScore", points.GetTransform(), Centre, {260, 112},
                                          {40, 0}, "", 72, content.textColor);
    panel->playerInfo = info;

    // The play button breathes to draw the eye: a slow pulse on a holder, so the squeeze of a
    // press stays the button's own.
    SceneObject& breath =
        ScreenParts::Element(scene, "PlayPulse", menu.GetTransform(), {0.5f, 0.27f}, Centre, {640, 210});
    auto* pulse = breath.AddComponent<LoopScale>();
    pulse->scaleAmountAdd = {PlayPulse, PlayPulse, 0};
    pulse->timeMove = PlayPulseSeconds;
    Button& play = ScreenParts::MakeButton(scene, "PlayButton", breath.GetTransform(), Centre, {640, 210},
                                           {0, 0}, content.playText, content.buttonColor, content.textColor);
    play.onClick.AddListener([menuPanel = Ref<MenuPanel>(panel)] {
        if (menuPanel) menuPanel->StartLooking();
    });
    panel->playButton = &play;

    // The matchmaking view, shown instead of the menu while the search runs: the search's words
    // on a card where the badge stood.
    SceneObject& view = ScreenParts::Stretched(scene, "Matchmaking", root.GetTransform());
    LookingForGame* looking = view.AddComponent<LookingForGame>();
    looking->timeLookingForPlayer = content.timeLookingForPlayer;
    Image& card =
        ScreenParts::Picture(scene, "SearchCard", view.GetTransform(), {0.5f, 0.53f}, Centre, {900, 300},
                             {0, 0}, Color(Ink.r, Ink.g, Ink.b, 0.9f), "RoundedRect:40");
    looking->textLooking = &ScreenParts::Label(scene, "LookingText", card.GetTransform(), Centre, {860, 120},
                                               {0, 50}, "", 70, content.textColor);
    looking->textEstimateTime = &ScreenParts::Label(scene, "EstimateText", card.GetTransform(), Centre,
                                                    {860, 90}, {0, -60}, "", 52, content.emblemColor);
    looking->VSPanel = &intro;
    panel->looking = looking;
    return *panel;
}

} // namespace ps
