#pragma once
// The fingers of the headless bots: every action is a tap queued on HeadlessInput, so it takes
// the same path as a real press (UI hit test first, then the play area's handler). Generic on
// purpose: any screen's button is pressed by its object's name.
#include "platform/core/MathTypes.h"

#include <optional>
#include <string_view>

namespace ps {

class Engine;
class HeadlessInput;

class BotInput {
  public:
    explicit BotInput(Engine& engine);

    // The pixel where a world point shows through the main camera; none without a camera or
    // when the point is behind it or off the screen.
    std::optional<Vec2> ScreenPointOf(const Vec3& world) const;
    // Taps where the world point shows. False (nothing queued) when it is not on the screen.
    bool TapWorld(const Vec3& world);
    // Whether the named button is active, interactable and not covered at its centre.
    bool IsButtonTappable(std::string_view buttonName) const;
    // Taps the named button's centre when it is tappable; false (nothing queued) otherwise.
    bool TapButton(std::string_view buttonName);
    void TapScreen(Vec2 pixels);
    // Taps queued and not yet delivered.
    bool Busy() const;

  private:
    Engine* engine;
    HeadlessInput* input;
};

} // namespace ps
