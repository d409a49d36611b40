/*
 * Turns queued events into polling state, key notifications and pointer calls. OnFrameStart clears
 * what lasts one frame, then plays the queue through Dispatch, while keysHeld, primaryHeld and the
 * pointers list carry over between frames. A press adds an entry with its owner to that list, and
 * moves and releases look the owner up there to find whom to call.
 */
#include "platform/input/InputSystem.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/input/IPlayAreaPointerHandler.h"
#include "platform/ui/UISystem.h"

namespace ps {

// Made here, not on first use: a system created while the engine walks its systems would
// change the list under the walk.
InputSystem::InputSystem(Engine& e) : engine(&e), ui(&e.GetSystem<UISystem>()) {}

// An index past the end reads as not pressed; bitset's test would throw for it.
bool InputSystem::Bit(const std::bitset<static_cast<std::size_t>(KeyCode::Count)>& set, KeyCode key) {
    const auto i = static_cast<std::size_t>(key);
    return i < set.size() && set.test(i);
}

void InputSystem::Queue(InputEvent event) {
    queue.push_back(std::move(event));
}

// A null handler casts to null, so it clears all three fields. The flag is kept apart from the Ref
// because an empty Ref alone cannot tell a destroyed component from a handler that never was one.
void InputSystem::SetPlayAreaHandler(IPlayAreaPointerHandler* handler) {
    playArea = handler;
    auto* component = dynamic_cast<Component*>(handler);
    playAreaIsComponent = component != nullptr;
    playAreaComponent = Ref<Component>(component);
}

IPlayAreaPointerHandler* InputSystem::PlayAreaHandler() const {
    if (playAreaIsComponent && !playAreaComponent) return nullptr;
    return playArea;
}

void InputSystem::OnSceneUnloaded() {
    SetPlayAreaHandler(nullptr);
}

int InputSystem::FindPointer(int id) const {
    for (std::size_t i = 0; i < pointers.size(); ++i)
        if (pointers[i].id == id) return static_cast<int>(i);
    return -1;
}

bool InputSystem::IsPointerOverUI(int pointerId) const {
    const int i = FindPointer(pointerId);
    return i >= 0 && pointers[static_cast<std::size_t>(i)].owner == Owner::UI;
}

void InputSystem::OnFrameStart() {
    keysDown.reset();
    keysUp.reset();
    primaryDown = primaryUp = false;
    inputString.clear();

    // Handlers may queue events while these are dispatched. They land in the other vector, so the
    // loop's iterators stay valid.
    dispatching.swap(queue);
    for (const InputEvent& e : dispatching)
        Dispatch(e);
    dispatching.clear();
}

void InputSystem::Dispatch(const InputEvent& e) {
    switch (e.type) {
    case InputEvent::Type::PointerDown:
        PointerDown(e);
        break;
    case InputEvent::Type::PointerMove:
        PointerMove(e);
        break;
    case InputEvent::Type::PointerUp:
        PointerUp(e);
        break;
    case InputEvent::Type::KeyDown: {
        // These two stand for no key, and Count would lie outside the bitsets.
        if (e.key == KeyCode::None || e.key == KeyCode::Count) break;
        if (ui->HandleKey(e.key)) break;
        const auto i = static_cast<std::size_t>(e.key);
        keysDown.set(i);
        keysHeld.set(i);
        // Raised after the bits are set, so a listener that polls the key already sees it down.
        keyPressed.Raise(e.key);
        break;
    }
    case InputEvent::Type::KeyUp: {
        if (e.key == KeyCode::None || e.key == KeyCode::Count) break;
        const auto i = static_cast<std::size_t>(e.key);
        if (keysHeld.test(i)) keysUp.set(i); // a press a text field took has no release here
        keysHeld.reset(i);
        break;
    }
    case InputEvent::Type::TextInput:
        if (!ui->HandleText(e.text)) inputString += e.text;
        break;
    }
}

void InputSystem::PointerDown(const InputEvent& e) {
    // A second press without a release first ends the old one, so its owner gets a release and the
    // list keeps one entry per id. For pointer 0 both primaryUp and primaryDown are then true in
    // this frame.
    if (FindPointer(e.pointerId) >= 0) PointerUp(InputEvent::PointerUp(e.position, e.pointerId));
    if (e.pointerId == 0) {
        primaryDown = primaryHeld = true;
        mousePosition = e.position;
    }
    if (ui->PointerDown(e.pointerId, e.position)) {
        pointers.push_back({e.pointerId, Owner::UI});
        return;
    }
    // Recorded even without a handler, so the press still counts as a touch.
    pointers.push_back({e.pointerId, Owner::PlayArea});
    if (IPlayAreaPointerHandler* h = PlayAreaHandler()) h->OnPointerDown(e.position);
}

void InputSystem::PointerMove(const InputEvent& e) {
    if (e.pointerId == 0) mousePosition = e.position;
    const int i = FindPointer(e.pointerId);
    if (i < 0) return; // hovering
    if (pointers[static_cast<std::size_t>(i)].owner == Owner::UI) {
        ui->PointerMove(e.pointerId, e.position);
    } else if (IPlayAreaPointerHandler* h = PlayAreaHandler()) {
        h->OnPointerDrag(e.position);
    }
}

void InputSystem::PointerUp(const InputEvent& e) {
    if (e.pointerId == 0) mousePosition = e.position;
    const int i = FindPointer(e.pointerId);
    if (i < 0) return;
    const Owner owner = pointers[static_cast<std::size_t>(i)].owner;
    // The entry goes before the owner is told, so TouchCount and IsPointerOverUI already show the
    // release inside that call.
    pointers.erase(pointers.begin() + i);
    if (e.pointerId == 0) {
        primaryUp = true;
        primaryHeld = false;
    }
    if (owner == Owner::UI) {
        ui->PointerUp(e.pointerId, e.position);
    } else if (IPlayAreaPointerHandler* h = PlayAreaHandler()) {
        h->OnPointerUp(e.position);
    }
}

} // namespace ps
