#pragma once
// Polling input of the current engine for game code, valid for the whole frame in which the
// events arrived. Positions are screen pixels (top-left origin, y down).
#include "platform/core/MathTypes.h"
#include "platform/input/KeyCode.h"

#include <string>

namespace ps {

class Input {
  public:
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 MousePosition();
    static int TouchCount();
    static const std::string& InputString();
};

} // namespace ps
