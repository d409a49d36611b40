/*
 * Forwards each static query to the input system of the current engine, keeping no state of its
 * own.
 */
#include "platform/input/Input.h"

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"

namespace ps {

// Looked up anew on each call, so after a change of current engine the next query already goes to
// the new one's input system.
static InputSystem& System() {
    return Engine::Current().GetSystem<InputSystem>();
}

bool Input::GetKeyDown(KeyCode key) {
    return System().GetKeyDown(key);
}
bool Input::GetKey(KeyCode key) {
    return System().GetKey(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return System().GetKeyUp(key);
}
bool Input::GetMouseButtonDown(int button) {
    return System().GetMouseButtonDown(button);
}
bool Input::GetMouseButton(int button) {
    return System().GetMouseButton(button);
}
bool Input::GetMouseButtonUp(int button) {
    return System().GetMouseButtonUp(button);
}
Vec2 Input::MousePosition() {
    return System().MousePosition();
}
int Input::TouchCount() {
    return System().TouchCount();
}
// Passes the input system's reference on without making a copy here.
const std::string& Input::InputString() {
    return System().InputString();
}

} // namespace ps
