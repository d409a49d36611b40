/*
 * Maps runs of consecutive SDL key codes by their offset from the first key, and single keys
 * through a switch. The offsets need KeyCode's letters, digits and F1 to F12 to be consecutive and
 * in the same order. Anything else becomes None, which SdlEventTranslator drops.
 */
#include "platform/window/SdlKeyMap.h"

#include <SDL.h>

namespace ps {

KeyCode SdlKeyMap::ToKeyCode(std::int32_t key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + (key - SDLK_0));
    // Keypad 5 is 4 past keypad 1, so it becomes Digit1 + 4, the same code as the main row's 5.
    // SDL places keypad 0 after 9, hence its own case below.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit1) + (key - SDLK_KP_1));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
    case SDLK_KP_0:
        return KeyCode::Digit0;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
        return KeyCode::Enter;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return KeyCode::Escape; // the phone's back button
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_SPACE:
        return KeyCode::Space;
    default:
        return KeyCode::None;
    }
}

} // namespace ps
