#pragma once
// One entry of the UI draw list: a graphic to draw, the alpha of its display groups and the clip
// rectangle of the masks above it (screen pixels, top-left origin).
#include "platform/ui/UIRect.h"

namespace ps {

class Graphic;

struct UIDrawItem {
    Graphic* graphic = nullptr;
    float groupAlpha = 1;
    bool clipped = false;
    UIRect clip;
};

} // namespace ps
