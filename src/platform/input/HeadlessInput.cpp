/*
 * Turns scripted actions into a queue with one list of events per frame, and hands the front list
 * to the input system at each frame start. An action reads the queue's length once, before adding
 * anything, and places its events relative to that, so it begins after everything already queued.
 */
#include "platform/input/HeadlessInput.h"

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Utf8.h"

#include <algorithm>

namespace ps {

HeadlessInput::HeadlessInput(Engine& e) : input(&e.GetSystem<InputSystem>()) {}

// `start` is passed in because the queue grows with each event; reading its size here would shift
// the later offsets.
void HeadlessInput::At(std::size_t start, std::size_t offset, InputEvent event) {
    const std::size_t index = start + offset;
    while (frames.size() <= index)
        frames.emplace_back();
    frames[index].push_back(std::move(event));
}

void HeadlessInput::OnFrameStart() {
    if (frames.empty()) return;
    for (InputEvent& e : frames.front())
        input->Queue(std::move(e));
    frames.pop_front();
}

void HeadlessInput::Tap(Vec2 p, int id) {
    const std::size_t start = frames.size();
    At(start, 0, InputEvent::PointerDown(p, id));
    At(start, 1, InputEvent::PointerUp(p, id));
}

void HeadlessInput::Drag(Vec2 from, Vec2 to, int frameCount, int id) {
    const std::size_t start = frames.size();
    // At least one move is made, which also avoids dividing by zero. With 4 frames from x 0 to
    // 100, the moves land on 25, 50, 75 and 100, and the release comes in the sixth frame.
    const int n = std::max(frameCount, 1);
    At(start, 0, InputEvent::PointerDown(from, id));
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        At(start, static_cast<std::size_t>(i), InputEvent::PointerMove(from + (to - from) * t, id));
    }
    At(start, static_cast<std::size_t>(n) + 1, InputEvent::PointerUp(to, id));
}

void HeadlessInput::PressKey(KeyCode key) {
    const std::size_t start = frames.size();
    At(start, 0, InputEvent::KeyDown(key));
    At(start, 1, InputEvent::KeyUp(key));
}

void HeadlessInput::Type(std::string_view utf8) {
    const std::size_t start = frames.size();
    std::size_t frame = 0;
    for (std::size_t i = 0; i < utf8.size(); ++frame) {
        const std::size_t from = i;
        // Moves `i` past one code point, so the bytes from `from` to `i` form one event. Empty
        // text queues nothing.
        Utf8::Next(utf8, i);
        At(start, frame, InputEvent::TextInput(std::string(utf8.substr(from, i - from))));
    }
}

} // namespace ps
