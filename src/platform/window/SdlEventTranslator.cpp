/*
 * Converts SDL mouse, finger, key and text events into input events appended to the caller's list.
 * Translate drops an event by returning false before anything is appended, and sends the rest
 * through Add, which merges moves. The state kept between calls is the mouse button, the list of
 * fingers down and the scales from SetSizes, which has to follow each size change for positions to
 * stay right. Pointer 0 is held by the mouse or by one finger, never by both.
 */
#include "platform/window/SdlEventTranslator.h"

#include "platform/window/SdlKeyMap.h"

#include <SDL.h>

#include <algorithm>

namespace ps {

// The mouse comes in window units and is scaled by the ratios; fingers come as fractions of the
// window and are scaled by the drawable size. With a 540 wide window and 1080 pixels, the ratio is
// 2: a mouse x of 100 gives 200, a finger x of 0.5 gives 540. A window size of zero leaves the
// ratio at 1.
void SdlEventTranslator::SetSizes(int windowWidth, int windowHeight, int drawableW, int drawableH) {
    ratioX = windowWidth > 0 ? static_cast<float>(drawableW) / static_cast<float>(windowWidth) : 1.0f;
    ratioY = windowHeight > 0 ? static_cast<float>(drawableH) / static_cast<float>(windowHeight) : 1.0f;
    drawableWidth = static_cast<float>(std::max(drawableW, 1));
    drawableHeight = static_cast<float>(std::max(drawableH, 1));
}

Vec2 SdlEventTranslator::FromWindow(float x, float y) const {
    return {x * ratioX, y * ratioY};
}

// Gives -1 for a finger that is not tracked, which is how the moves and release of an ignored one
// are dropped.
int SdlEventTranslator::FingerPointer(std::int64_t fingerId) const {
    for (const Finger& f : fingers)
        if (f.id == fingerId) return f.pointer;
    return -1;
}

bool SdlEventTranslator::FingerHolds(int pointer) const {
    for (const Finger& f : fingers)
        if (f.pointer == pointer) return true;
    return false;
}

int SdlEventTranslator::FreePointer() const {
    // With the mouse down and a finger on 1, the result is 2. It ends because only finitely many
    // numbers are taken.
    for (int candidate = 0;; ++candidate) {
        bool used = candidate == 0 && mouseDown;
        for (const Finger& f : fingers)
            used = used || f.pointer == candidate;
        if (!used) return candidate;
    }
}

int SdlEventTranslator::PressedCount() const {
    return static_cast<int>(fingers.size()) + (mouseDown ? 1 : 0);
}

void SdlEventTranslator::Add(std::vector<InputEvent>& out, InputEvent event) {
    if (event.type == InputEvent::Type::PointerMove && !out.empty() &&
        out.back().type == InputEvent::Type::PointerMove && out.back().pointerId == event.pointerId) {
        // Only the last queued event is looked at, so a press, release or other pointer's move in
        // between keeps both moves and their order.
        out.back().position = event.position;
        return;
    }
    out.push_back(std::move(event));
}

bool SdlEventTranslator::Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
        const Vec2 p = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        if (down == mouseDown) return false;      // a press we never saw the start of
        if (down && FingerHolds(0)) return false; // pointer 0 is a finger now
        // Changed only for accepted events: after a refused press the flag stays false, so its
        // release is dropped too.
        mouseDown = down;
        Add(out, down ? InputEvent::PointerDown(p, 0) : InputEvent::PointerUp(p, 0));
        return true;
    }
    case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
        if (FingerHolds(0)) return false; // pointer 0 is a finger now
        Add(out, InputEvent::PointerMove(
                     FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), 0));
        return true;
    }
    case SDL_FINGERDOWN: {
        if (FingerPointer(e.tfinger.fingerId) >= 0) return false;
        if (oneFinger && PressedCount() > 0) return false; // its moves and release find no pointer
        const int pointer = FreePointer();
        fingers.push_back({e.tfinger.fingerId, pointer});
        Add(out,
            InputEvent::PointerDown({e.tfinger.x * drawableWidth, e.tfinger.y * drawableHeight}, pointer));
        return true;
    }
    case SDL_FINGERMOTION: {
        const int pointer = FingerPointer(e.tfinger.fingerId);
        if (pointer < 0) return false;
        Add(out,
            InputEvent::PointerMove({e.tfinger.x * drawableWidth, e.tfinger.y * drawableHeight}, pointer));
        return true;
    }
    case SDL_FINGERUP: {
        const int pointer = FingerPointer(e.tfinger.fingerId);
        if (pointer < 0) return false;
        // The number is free again from here: if finger 0 lifts while 1 stays down, the next
        // finger gets 0.
        std::erase_if(fingers, [&](const Finger& f) { return f.id == e.tfinger.fingerId; });
        Add(out, InputEvent::PointerUp({e.tfinger.x * drawableWidth, e.tfinger.y * drawableHeight}, pointer));
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const KeyCode key = SdlKeyMap::ToKeyCode(e.key.keysym.sym);
        if (key == KeyCode::None) return false;
        if (e.key.repeat) {
            const bool repeats = key == KeyCode::Backspace || key == KeyCode::LeftArrow ||
                                 key == KeyCode::RightArrow || key == KeyCode::UpArrow ||
                                 key == KeyCode::DownArrow;
            if (!repeats) return false;
        }
        Add(out, e.type == SDL_KEYDOWN ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
        return true;
    }
    case SDL_TEXTINPUT:
        Add(out, InputEvent::TextInput(e.text.text));
        return true;
    default:
        return false;
    }
}

} // namespace ps
