#pragma once
// Receives the presses the UI did not take: a press on the play area, its drag and its release,
// in screen pixels (top-left origin, y down). One per scene (InputSystem::SetPlayAreaHandler).
#include "platform/core/MathTypes.h"

namespace ps {

class IPlayAreaPointerHandler {
  public:
    virtual ~IPlayAreaPointerHandler() = default;
    virtual void OnPointerDown(Vec2 screenPixels) = 0;
    virtual void OnPointerDrag(Vec2 screenPixels) { (void)screenPixels; }
    virtual void OnPointerUp(Vec2 screenPixels) { (void)screenPixels; }
};

} // namespace ps
