#pragma once
// SDL's key codes onto the game's KeyCode (None for keys the game does not know).
#include "platform/input/KeyCode.h"

#include <cstdint>

namespace ps {

class SdlKeyMap {
  public:
    // `sdlKey` is an SDL_Keycode (the key's meaning in the current layout).
    static KeyCode ToKeyCode(std::int32_t sdlKey);
};

} // namespace ps
