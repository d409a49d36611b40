#pragma once
// One pointer's press as UI handlers see it. Positions are screen pixels (top-left origin,
// y down); the mouse and each finger are pointers alike.
#include "platform/core/MathTypes.h"

namespace ps {

class SceneObject;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    Vec2 delta{0, 0};                     // since the previous event of this pointer
    SceneObject* pressedObject = nullptr; // the element hit by the press
    // Still a click candidate: the pointer has not moved beyond the drag threshold.
    bool eligibleForClick = true;
};

} // namespace ps
