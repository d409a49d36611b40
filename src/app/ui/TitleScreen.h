#pragma once
// Builds the title screen (a MenuPanel with its menu view, the player's badge, the play button
// and the matchmaking view) and the versus intro, from their content. Objects are made under a
// parent that is still switched off, like the rest of the scene, and woken with it.
//
// Names the bots look for: "PlayButton" (the play button), "NameField" (the player's name).
#include "platform/core/MathTypes.h"
#include "platform/tween/Easing.h"

#include <cstdint>
#include <string>

namespace ps {

class MenuPanel;
class Scene;
class Transform;
class VS_Panel;

class TitleScreen {
  public:
    struct Content {
        std::string title = "PAIR SIEGE";
        std::string playText = "PLAY";
        std::string versusText = "VS";
        std::string nameCutText = "A name has at most {max} letters";
        std::string notSavedText = "Progress is not being saved: the game's data folder cannot be written";
        Vec2 timeLookingForPlayer{2, 5};
        std::int32_t maxCharacter = 12;
        float delayStart = 1.5f;
        Ease effectEnd = Ease::OutQuad;
        Color backColor = Color(0.09f, 0.11f, 0.19f, 1);
        Color buttonColor = Color::Hex(0x3FA34D);
        Color textColor = Color::White();
        Color playerColor = Color::Hex(0x3D7DD8);
        Color opponentColor = Color::Hex(0xD8453D);
        Color emblemColor = Color::Hex(0xFFD166);
    };

    TitleScreen() = delete;

    // The versus intro: a full-screen panel (switched off until it plays) meant to lie above
    // every screen, so build it last under the canvas.
    static VS_Panel& BuildVersusIntro(Scene& scene, Transform& parent, const Content& content);
    // The TITLE_SCREEN panel; its matchmaking view starts `intro`. The caller lists it in the
    // UIController's panels.
    static MenuPanel& Build(Scene& scene, Transform& parent, const Content& content, VS_Panel& intro);
};

} // namespace ps
