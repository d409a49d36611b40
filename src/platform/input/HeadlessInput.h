#pragma once
// Input without a window: queues the events a real mouse or keyboard would produce, spread over
// frames the way they arrive from the window, so a bot's tap and a real click take the same path.
// Actions run one after another: each starts in the frame after the previous one ends.
//
// - Tap(p): press at p in the next frame, release at p in the frame after.
// - Drag(from, to, frames): press at `from`, then one move per frame for `frames` frames along the
//   straight line to `to`, then the release at `to` in the frame after the last move.
// - PressKey(k): key down in one frame, key up in the next.
// - Type(text): one text event per code point, one per frame (typed characters; key presses are
//   PressKey's).
#include "platform/core/EngineSystem.h"
#include "platform/core/MathTypes.h"
#include "platform/input/InputEvent.h"

#include <deque>
#include <string_view>
#include <vector>

namespace ps {

class Engine;
class InputSystem;

class HeadlessInput : public EngineSystem {
  public:
    explicit HeadlessInput(Engine& engine);

    // Before the input system, which dispatches in the same frame.
    int Order() const override { return -200; }
    void OnFrameStart() override;
    void OnSceneUnloaded() override {}

    void Tap(Vec2 screenPixels, int pointerId = 0);
    void Drag(Vec2 from, Vec2 to, int frames, int pointerId = 0);
    void PressKey(KeyCode key);
    void Type(std::string_view utf8);

    // Frames still to feed; zero when every action has been delivered.
    int PendingFrames() const { return static_cast<int>(frames.size()); }
    bool Busy() const { return !frames.empty(); }
    void Clear() { frames.clear(); }

  private:
    // Schedules an event `offset` frames after the end of what is already scheduled.
    void At(std::size_t start, std::size_t offset, InputEvent event);

    InputSystem* input;
    std::deque<std::vector<InputEvent>> frames; // front: the next frame
};

} // namespace ps
