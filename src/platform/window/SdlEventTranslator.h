#pragma once
// Turns SDL's events into the game's input events, in drawable pixels:
// - the left mouse button is pointer 0 (moves without a press still update the mouse position);
// - each finger is a pointer too: the first finger down is pointer 0 when the mouse is not
//   pressed, the next ones 1, 2, ... (the lowest number free);
// - keys map through SdlKeyMap (held keys repeat only for editing and arrows); typed text
//   arrives as text events.
// Consecutive moves of one pointer within a pump are merged into the last one.
// With one finger only (a phone's browser: the game plays with one), a finger that touches while
// another finger or the mouse is down is ignored from its press to its release.
#include "platform/input/InputEvent.h"

#include <cstdint>
#include <vector>

union SDL_Event;

namespace ps {

class SdlEventTranslator {
  public:
    // The size of the window in window units and of its drawable in pixels.
    void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

    // Appends what the event means to `out`; returns false for events that are not input.
    bool Translate(const SDL_Event& event, std::vector<InputEvent>& out);

    // Pointers pressed now (for releasing them when the window loses the mouse).
    int PressedCount() const;

    void SetOneFinger(bool value) { oneFinger = value; }

  private:
    struct Finger {
        std::int64_t id;
        int pointer;
    };
    int FingerPointer(std::int64_t fingerId) const;
    bool FingerHolds(int pointer) const;
    int FreePointer() const;
    void Add(std::vector<InputEvent>& out, InputEvent event);
    Vec2 FromWindow(float x, float y) const;

    float ratioX = 1, ratioY = 1;
    float drawableWidth = 1, drawableHeight = 1;
    bool mouseDown = false;
    bool oneFinger = false;
    std::vector<Finger> fingers;
};

} // namespace ps
