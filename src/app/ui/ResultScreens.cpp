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

constexpr Vec2 Centre{0.5f, 0.5f};

SceneObject& ScreenRoot(Scene& scene, Transform& parent, const std::string& name, const Color& back) {
    SceneObject& root = ScreenParts::Stretched(scene, name, parent);
    root.AddComponent<CanvasGroup>();
    root.AddComponent<Image>()->color = back;
    return root;
}

} // namespace

ResultScreens::Success ResultScreens::BuildSuccess(Scene& scene, Transform& parent, const Content& content) {
    SceneObject& root = ScreenRoot(scene, parent, "SuccessScreen", content.backColor);
    Transform& t = root.GetTransform();

    ScreenParts::Label(scene, "Title", t, {0.5f, 0.8f}, {1000, 200}, {0, 0}, content.successTitle, 130,
                       content.successColor);
    ScreenParts::Label(scene, "RankLabel", t, {0.5f, 0.65f}, {900, 80}, {0, 0}, content.rankLabel, 48,
                       content.textColor);
    Text& rank =
        ScreenParts::Label(scene, "Rank", t, {0.5f, 0.58f}, {600, 150}, {0, 0}, "", 130, content.textColor);
    Text& winRank = ScreenParts::Label(scene, "WinRank", t, {0.5f, 0.58f}, {300, 110}, {330, 70}, "", 80,
                                       content.successColor);

    Image& box = ScreenParts::Rect(scene, "GoldBox", t, {0.5f, 0.43f}, Centre, {600, 170}, {0, 0},
                                   Color(0, 0, 0, 0.35f));
    ScreenParts::Rect(scene, "GoldCoin", box.GetTransform(), {0, 0.5f}, {0, 0.5f}, {110, 110}, {40, 0},
                      content.goldColor)
        .raycastTarget = false;
    RewardPanel* reward = box.GameObject().AddComponent<RewardPanel>();
    reward->goldText = &ScreenParts::Label(scene, "GoldText", box.GetTransform(), Centre, {400, 150}, {60, 0},
                                           "0", 96, content.goldColor);

    // Where the pending gold shows as it flies to the total, under the gold display.
    Text& pending = ScreenParts::Label(scene, "PendingGold", t, {0.5f, 1}, {400, 80}, {0, -190}, "+0", 60,
                                       content.goldColor);

    Button& collect = ScreenParts::MakeButton(scene, "CollectButton", t, {0.5f, 0.18f}, {500, 160}, {0, 0},
                                              content.collectText, content.buttonColor, content.textColor);
    // The rewarded double button keeps its place; it is switched on and wired with the ads.
    Button& doubled =
        ScreenParts::MakeButton(scene, "CollectButtonDouble", t, {0.5f, 0.28f}, {500, 160}, {0, 0},
                                content.doubleText, content.doubleColor, content.textColor);
    doubled.GameObject().SetActive(false);

    SuccessPanel* panel = root.AddComponent<SuccessPanel>();
    panel->PanelName = UIPanelName::LEVEL_SUCCESS;
    panel->reward = reward;
    panel->textRank = &rank;
    panel->textWinRank = &winRank;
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

    ScreenParts::Label(scene, "Title", t, {0.5f, 0.8f}, {1000, 200}, {0, 0}, content.gameOverTitle, 130,
                       content.gameOverColor);
    ScreenParts::Label(scene, "RankLabel", t, {0.5f, 0.65f}, {900, 80}, {0, 0}, content.rankLabel, 48,
                       content.textColor);
    Text& rank =
        ScreenParts::Label(scene, "Rank", t, {0.5f, 0.58f}, {600, 150}, {0, 0}, "", 130, content.textColor);
    Text& loseRank = ScreenParts::Label(scene, "LoseRank", t, {0.5f, 0.58f}, {300, 110}, {330, 70}, "", 80,
                                        content.gameOverColor);
    Button& next = ScreenParts::MakeButton(scene, "ContinueButton", t, {0.5f, 0.22f}, {520, 170}, {0, 0},
                                           content.continueText, content.buttonColor, content.textColor);
    next.onClick.AddListener([] {
        if (GameManager* gm = GameManager::Instance) gm->Retry();
    });

    GameOverPanel* panel = root.AddComponent<GameOverPanel>();
    panel->PanelName = UIPanelName::GAME_OVER;
    panel->textRank = &rank;
    panel->textLoseRank = &loseRank;
    panel->continueButton = &next.GameObject();
    return *panel;
}

} // namespace ps
