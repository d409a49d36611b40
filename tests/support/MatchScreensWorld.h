#pragma once
// The screens around a match, built by their scene builders (title screen with matchmaking and
// the versus intro, the two result screens, the gold display and its CurrencyManager) on a
// ScreenWorld, next to a match controller and two sides that are never switched on: the screens
// only read the sides' names and points and call StartSession and Retry. Retry is recorded
// instead of reloading the scene.
#include "app/ui/GoldDisplay.h"
#include "app/ui/ResultScreens.h"
#include "app/ui/TitleScreen.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "platform/input/HeadlessInput.h"
#include "platform/ui/UiQuery.h"
#include "presentation/VS_Panel.h"
#include "screens/GameOverPanel.h"
#include "screens/MenuPanel.h"
#include "screens/SuccessPanel.h"
#include "shop/CurrencyManager.h"
#include "support/ScreenWorld.h"

#include <string>

namespace ps::test {

// Counts the match starts and next games instead of playing them.
class RecordingGameManager : public GameManager {
  public:
    int retries = 0;
    void Retry() override { ++retries; }
};

class MatchScreensWorld : public ScreenWorld {
  public:
    TitleScreen::Content titleContent;
    ResultScreens::Content resultContent;
    RecordingGameManager* game = nullptr;
    Player* human = nullptr;
    Player* computer = nullptr;
    SceneObject* managers = nullptr;
    CurrencyManager* gold = nullptr;
    VS_Panel* intro = nullptr;
    MenuPanel* title = nullptr;
    SuccessPanel* success = nullptr;
    Text* pendingGold = nullptr;
    GameOverPanel* gameOver = nullptr;

    MatchScreensWorld() {
        Scene& scene = engine.GetScene();
        SceneObject* match = scene.CreateObject("Match");
        match->SetActive(false);
        game = match->AddComponent<RecordingGameManager>();
        human = scene.CreateObject("PlayerSide", &match->GetTransform())->AddComponent<Player>();
        computer = scene.CreateObject("OpponentSide", &match->GetTransform())->AddComponent<Player>();
        human->typePlayer = TypePlayer::Player;
        human->namePlayer = "Ada";
        human->currentScore = 340;
        computer->typePlayer = TypePlayer::Opponent_IA;
        computer->namePlayer = "Grimble";
        computer->currentScore = 415;
        game->player = human;
        game->opponents = computer;
        GameManager::Instance = game;

        managers = scene.CreateObject("Managers");
        managers->SetActive(false);
    }
    ~MatchScreensWorld() {
        if (GameManager::Instance == game) GameManager::Instance = nullptr;
    }

    // Builds every screen with the contents as they are now, then opens the UI.
    void Build() {
        Scene& scene = engine.GetScene();
        Transform& ui = controller->ScreenOffset->GetTransform();
        ResultScreens::Success built = ResultScreens::BuildSuccess(scene, ui, resultContent);
        success = built.panel;
        pendingGold = built.pendingText;
        gameOver = &ResultScreens::BuildGameOver(scene, ui, resultContent);
        gold = &GoldDisplay::Build(scene, ui, *managers, {});
        gold->TMPCurrencyText.emplace_back(pendingGold);
        intro = &TitleScreen::BuildVersusIntro(scene, ui, titleContent);
        title = &TitleScreen::Build(scene, ui, titleContent, *intro);
        // The intro lies above every screen.
        intro->GetTransform().SetAsLastSibling();
        for (UIPanel* panel : std::initializer_list<UIPanel*>{title, success, gameOver})
            controller->UIPanels.emplace_back(panel);
        managers->SetActive(true);
        Open();
    }

    HeadlessInput& Bot() { return engine.GetSystem<HeadlessInput>(); }
    // Taps the named button where a finger would and lets the press arrive; false when it is
    // not there or not tappable.
    bool Tap(const std::string& button) {
        UiQuery query(engine);
        if (!query.IsTappable(button)) return false;
        Bot().Tap(*query.ButtonCenter(button));
        while (Bot().Busy())
            Step();
        return true;
    }

    SceneObject* Find(const std::string& name) const {
        return UiQuery(const_cast<Engine&>(engine)).FindElement(name);
    }
};

} // namespace ps::test
