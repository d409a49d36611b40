#pragma once
// One input event as the window delivers it (and HeadlessInput fakes it). Pointer positions are
// screen pixels with the origin at the top-left and y down; the mouse and every finger are
// pointers (the mouse and the first finger are pointer 0).
#include "platform/core/MathTypes.h"
#include "platform/input/KeyCode.h"

#include <string>

namespace ps {

struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, TextInput };

    Type type = Type::PointerMove;
    int pointerId = 0;
    Vec2 position{0, 0};
    KeyCode key = KeyCode::None;
    std::string text; // UTF-8, for TextInput

    static InputEvent PointerDown(Vec2 p, int id = 0) {
        return {Type::PointerDown, id, p, KeyCode::None, {}};
    }
    static InputEvent PointerMove(Vec2 p, int id = 0) {
        return {Type::PointerMove, id, p, KeyCode::None, {}};
    }
    static InputEvent PointerUp(Vec2 p, int id = 0) { return {Type::PointerUp, id, p, KeyCode::None, {}}; }
    static InputEvent KeyDown(KeyCode k) { return {Type::KeyDown, 0, {0, 0}, k, {}}; }
    static InputEvent KeyUp(KeyCode k) { return {Type::KeyUp, 0, {0, 0}, k, {}}; }
    static InputEvent TextInput(std::string utf8) {
        return {Type::TextInput, 0, {0, 0}, KeyCode::None, std::move(utf8)};
    }
};

} // namespace ps
