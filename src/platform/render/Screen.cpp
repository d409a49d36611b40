/*
 * Passes each call on to the RenderState of whichever engine is current, so the same static call
 * can answer differently under another engine.
 */
#include "platform/render/Screen.h"

#include "platform/core/Engine.h"
#include "platform/render/RenderState.h"

#include <algorithm>

namespace ps {

static RenderState& State() {
    return Engine::Current().GetSystem<RenderState>();
}

int Screen::Width() {
    return State().width;
}
int Screen::Height() {
    return State().height;
}
Vec2 Screen::Size() {
    return {static_cast<float>(State().width), static_cast<float>(State().height)};
}
float Screen::Dpi() {
    return State().dpi;
}

void Screen::SetResolution(int width, int height) {
    // At least one pixel each way, so a division by the size stays defined.
    State().width = std::max(width, 1);
    State().height = std::max(height, 1);
}

void Screen::SetDpi(float dpi) {
    State().dpi = dpi;
}

} // namespace ps
