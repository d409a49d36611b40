#pragma once
// Builds the two result screens from their content: LEVEL_SUCCESS (a SuccessPanel with its gold
// box, the pending-gold line, the collect button bound to Collect and the place of the double
// button, unwired until rewarded ads exist) and GAME_OVER (a GameOverPanel whose continue button
// starts the next game). Objects are made under a parent that is still switched off and woken
// with it; the caller lists the panels in the UIController.
//
// Names the bots look for: "CollectButton", "CollectButtonDouble", "ContinueButton".
#include "platform/core/MathTypes.h"

#include <string>

namespace ps {

class GameOverPanel;
class Scene;
class SuccessPanel;
class Text;
class Transform;

class ResultScreens {
  public:
    struct Content {
        std::string successTitle = "VICTORY";
        std::string gameOverTitle = "DEFEAT";
        std::string rankLabel = "RANKED POINTS";
        std::string collectText = "COLLECT";
        std::string doubleText = "x2";
        std::string continueText = "CONTINUE";
        Color backColor = Color(0.06f, 0.08f, 0.14f, 0.92f);
        Color successColor = Color::Hex(0xFFD166);
        Color gameOverColor = Color::Hex(0xE05A47);
        Color textColor = Color::White();
        Color buttonColor = Color::Hex(0x3FA34D);
        Color doubleColor = Color::Hex(0x8E5BD8);
        Color goldColor = Color::Hex(0xF2C14E);
    };

    struct Success {
        SuccessPanel* panel = nullptr;
        // The "+N" line of the pending gold: hand it to CurrencyManager's TMPCurrencyText.
        Text* pendingText = nullptr;
    };

    ResultScreens() = delete;

    static Success BuildSuccess(Scene& scene, Transform& parent, const Content& content);
    static GameOverPanel& BuildGameOver(Scene& scene, Transform& parent, const Content& content);
};

} // namespace ps
