#include "app/ui/ResultScreens.h"

#include "app/ui/ScreenParts.h"
#include "match/GameManager.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/GameOverPanel.h"
#include "screens/RewardPanel.h"
#include "screens/SuccessPanel.h"

namespace ps {

namespace {

constexpr Vec2 Centre = ScreenParts::Centre;

SceneObject& ScreenRoot(Scene& scene, Transform& parent, const std::string& name, const Color& back) {
    SceneObject& root = ScreenParts::Stretched(scene, name, parent);
    root.AddComponent<CanvasGroup>();
    root.AddComponent<Image>()->color = back;
    return root;
}

struct Ranking {
    Text* rank = nullptr;
    Text* change = nullptr; // the "+N" or "-N" label
};

// The screens stand on what an ad banner leaves of the height (about 1500 units of 1920 on a
// phone-shaped window): the title, the points and the gold keep their distances from the top,
// under the gold display, and the buttons stay near the bottom edge, under the thumb.
constexpr Vec2 Top{0.5f, 1};
constexpr Vec2 ButtonsAnchor{0.5f, 0.08f};
constexpr Vec2 ButtonSize{560, 170};
constexpr float MainButtonY = 85; // over ButtonsAnchor
constexpr float SecondButtonY = 280;

// What both screens share: the title in the result's colour and the ranked points on a card,
// their change tilted over the card's upper right corner, clear of the title and the label.
Ranking TitleAndRank(Scene& scene, Transform& t, const ResultScreens::Content& content,
                     const std::string& title, const Color& colour, const std::string& changeName) {
    ScreenParts::Label(scene, "Title", t, Top, {1000, 180}, {0, -320}, title, 130, colour);
    Image& card = ScreenParts::Picture(scene, "RankCard", t, Top, Centre, {720, 300}, {0, -620},
                                       Color(1, 1, 1, 0.07f), "RoundedRect:40");
    Transform& c = card.GetTransform();
    ScreenParts::Label(scene, "RankLabel", c, {0.5f, 1}, {680, 80}, {0, -55}, content.rankLabel, 46,
                       Color(content.textColor.r, content.textColor.g, content.textColor.b, 0.8f));
    Ranking out;
    out.rank =
        &ScreenParts::Label(scene, "Rank", c, Centre, {600, 170}, {0, -40}, "", 140, content.textColor);
    out.change = &ScreenParts::Label(scene, changeName, c, Centre, {300, 110}, {360, 140}, "", 84, colour);
    return out;
}

} // namespace

ResultScreens::Success ResultScreens::BuildSuccess(Scene& scene, Transform& parent, const Content& content) {
    SceneObject& root = ScreenRoot(scene, parent, "SuccessScreen", content.backColor);
    Transform& t = root.GetTransform();
    const Ranking ranking =
        TitleAndRank(scene, t, content, content.successTitle, content.successColor, "WinRank");

    // The gold won: a coin standing over the left end of a dark pill, the amount beside it.
    const ScreenParts::GoldAmount won =
        ScreenParts::GoldPill(scene, "GoldBox", t, Top, {520, 150}, {30, -870}, Color(0, 0, 0, 0.4f),
                              content.goldColor, 180, "GoldText", 100, content.goldColor);
    RewardPanel* reward = won.pill->GameObject().AddComponent<RewardPanel>();
    reward->goldText = won.amount;

    // Where the pending gold shows as it flies to the total, under the gold display.
    Text& pending = ScreenParts::Label(scene, "PendingGold", t, {0.5f, 1}, {400, 80}, {20, -190}, "+0", 60,
                                       content.goldColor);

    Button& collect =
        ScreenParts::MakeButton(scene, "CollectButton", t, ButtonsAnchor, ButtonSize, {0, MainButtonY},
                                content.collectText, content.buttonColor, content.textColor);
    // The rewarded double button keeps its place; it is switched on and wired with the ads.
    Button& doubled = ScreenParts::MakeButton(scene, "CollectButtonDouble", t, ButtonsAnchor, ButtonSize,
                                              {0, SecondButtonY}, content.doubleText, content.doubleColor,
                                              content.textColor);
    doubled.GameObject().SetActive(false);

    SuccessPanel* panel = root.AddComponent<SuccessPanel>();
    panel->PanelName = UIPanelName::LEVEL_SUCCESS;
    panel->reward = reward;
    panel->textRank = ranking.rank;
    panel->textWinRank = ranking.change;
    panel->CollectButton = &collect.GameObject();
    panel->CollectButtonDouble = &doubled.GameObject();
    collect.onClick.AddListener([screen = Ref<SuccessPanel>(panel)] {
        if (screen) screen->Collect();
    });
    return {panel, &pending};
}

GameOverPanel& ResultScreens::BuildGameOver(Scene& scene, Transform& parent, const Content& content) {
    SceneObject& root = ScreenRoot(scene, parent, "GameOverScreen", content.backColor);
    Transform& t = root.GetTransform();
    const Ranking ranking =
        TitleAndRank(scene, t, content, content.gameOverTitle, content.gameOverColor, "LoseRank");
    Button& next =
        ScreenParts::MakeButton(scene, "ContinueButton", t, ButtonsAnchor, ButtonSize, {0, MainButtonY},
                                content.continueText, content.buttonColor, content.textColor);
    next.onClick.AddListener([] {
        if (GameManager* gm = GameManager::Instance) gm->Retry();
    });

    GameOverPanel* panel = root.AddComponent<GameOverPanel>();
    panel->PanelName = UIPanelName::GAME_OVER;
    panel->textRank = ranking.rank;
    panel->textLoseRank = ranking.change;
    panel->continueButton = &next.GameObject();
    return *panel;
}

} // namespace ps
