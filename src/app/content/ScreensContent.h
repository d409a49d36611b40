#pragma once
// screens.json: the screen navigation's timings and curves, the canvas's reference resolution,
// and the words, colours, waits and curves of the screens the scene builds: the gameplay screen,
// the title screen with its matchmaking view and the versus intro, the two result screens and
// the gold display.
#include "app/ui/GoldDisplay.h"
#include "app/ui/ResultScreens.h"
#include "app/ui/TitleScreen.h"
#include "common/UIController.h"
#include "platform/core/MathTypes.h"
#include "platform/tween/Easing.h"
#include "presentation/GameplayPanel.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ps {

class ContentReader;

// The navigation's timings and curves are the screen controller's settings, set on it whole.
struct ScreensContent : UIControllerSettings {
    static constexpr std::string_view FileName = "screens.json";

    // The gameplay screen's values are its own settings (set on it whole); the rest builds it.
    struct Gameplay : GameplayPanelSettings {
        std::string turnPlayerText = "YOUR TURN";
        std::string turnOpponentText = "OPPONENT'S TURN";
        std::string text1;
        std::string text2;
        std::string text3;
        std::string tutoWarningText;
        Color bannerColor = Color(0.1f, 0.12f, 0.2f, 0.85f);
        Color textColor = Color::White();
        Color timerColor = Color::Hex(0xFFD166);
        Color warningColor = Color(0.95f, 0.33f, 0.18f, 1.0f);
        Color lifeBackColor = Color(0.1f, 0.1f, 0.12f, 0.7f);
    };

    // Where the match's cards sit and how the world and the banners keep clear of them.
    struct Layout {
        float edge = 30;             // canvas units from the screen's edges to the cards
        float rowGap = 14;           // between a side's two rows of cards
        float worldMargin = 20;      // between the cards and the framed world
        float bannerMinScale = 0.5f; // a banner shrinks this far to stay off the board
        float boardGap = 12;         // between the board and what rests beside it
    };

    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.5f;
    Gameplay gameplay;
    Layout layout;
    TitleScreen::Content title;
    ResultScreens::Content results;
    GoldDisplay::Content gold;

    // Reads and checks the section; problems are left in the reader.
    static ScreensContent Read(ContentReader& reader);
};

} // namespace ps
