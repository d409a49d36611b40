#pragma once
// The drawing surface of the current engine, in pixels: the window's drawable size on the
// desktop, 1080 x 1920 headless unless set. Screen pixels have their origin at the top-left
// corner with y growing downwards (like touch and mouse positions).
#include "platform/core/MathTypes.h"

namespace ps {

class Screen {
  public:
    static int Width();
    static int Height();
    static Vec2 Size();
    static float Dpi();
    // The window back end calls it on resize; tests call it to try other phones.
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
};

} // namespace ps
