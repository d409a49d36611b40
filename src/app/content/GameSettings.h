#pragma once
// The game-wide settings of game.json: frame pacing, the tweens' default easing and the
// haptic strengths. The defaults are the game's own; the content may override them.
#include "platform/services/DesktopHaptics.h"
#include "platform/tween/Easing.h"

#include <string_view>

namespace ps {

class ContentReader;

struct GameSettings {
    static constexpr std::string_view FileName = "game.json";

    Ease defaultEase = Ease::OutQuad;
    int targetFrameRate = 60;
    float fixedDeltaTime = 0.02f;
    // Whole amplitudes of the 1-255 scale.
    int lightAmplitude = DesktopHaptics::DefaultLightAmplitude;
    int mediumAmplitude = DesktopHaptics::DefaultMediumAmplitude;
    int heavyAmplitude = DesktopHaptics::DefaultHeavyAmplitude;

    // Reads game.json; problems are left in the reader.
    static GameSettings Read(ContentReader& reader);
};

} // namespace ps
