#pragma once
// Input of one engine. The window (or HeadlessInput) queues events between frames; at the start
// of each frame they are dispatched in order:
// - a pointer press goes to the UI first; if no UI element takes it, to the play area's handler.
//   The pointer's moves and release then follow the press to whoever took it.
// - while a text field is being edited, key presses and typed text go to it; otherwise key
//   presses reach the key listeners (keyPressed) and typed text is kept as InputString().
// The polling state (GetKeyDown, GetMouseButtonDown, ...) describes the events of the current
// frame and holds until the next frame starts, whoever took them.
#include "platform/core/EngineSystem.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Notification.h"
#include "platform/core/Ref.h"
#include "platform/input/InputEvent.h"
#include "platform/input/KeyCode.h"

#include <bitset>
#include <string>
#include <vector>

namespace ps {

class Engine;
class Component;
class IPlayAreaPointerHandler;
class UISystem;

class InputSystem : public EngineSystem {
  public:
    explicit InputSystem(Engine& engine);

    int Order() const override { return -100; }
    void OnFrameStart() override;
    void OnSceneUnloaded() override;

    // Dispatched at the start of the next frame (events queued during dispatch wait a frame).
    void Queue(InputEvent event);
    std::size_t QueuedCount() const { return queue.size(); }

    // The play area of the current scene; forgotten when the scene is reloaded. A handler that
    // is a component is also forgotten when it is destroyed.
    void SetPlayAreaHandler(IPlayAreaPointerHandler* handler);
    IPlayAreaPointerHandler* PlayAreaHandler() const;

    // Raised for each key press not taken by a text field.
    Notification<KeyCode> keyPressed;

    bool GetKeyDown(KeyCode key) const { return Bit(keysDown, key); }
    bool GetKey(KeyCode key) const { return Bit(keysHeld, key); }
    bool GetKeyUp(KeyCode key) const { return Bit(keysUp, key); }
    // Button 0 is the primary pointer (the mouse, or the first finger); others never press.
    bool GetMouseButtonDown(int button) const { return button == 0 && primaryDown; }
    bool GetMouseButton(int button) const { return button == 0 && primaryHeld; }
    bool GetMouseButtonUp(int button) const { return button == 0 && primaryUp; }
    // Last known position of the primary pointer, screen pixels.
    Vec2 MousePosition() const { return mousePosition; }
    // Pointers pressed now.
    int TouchCount() const { return static_cast<int>(pointers.size()); }
    // Text typed this frame that no text field took.
    const std::string& InputString() const { return inputString; }
    // Whether the UI holds this pointer's press.
    bool IsPointerOverUI(int pointerId = 0) const;

  private:
    enum class Owner { UI, PlayArea };
    struct Pointer {
        int id;
        Owner owner;
    };
    static bool Bit(const std::bitset<static_cast<std::size_t>(KeyCode::Count)>& set, KeyCode key);
    void Dispatch(const InputEvent& event);
    void PointerDown(const InputEvent& event);
    void PointerMove(const InputEvent& event);
    void PointerUp(const InputEvent& event);
    int FindPointer(int id) const;

    Engine* engine;
    UISystem* ui;
    std::vector<InputEvent> queue;
    std::vector<InputEvent> dispatching;
    std::vector<Pointer> pointers;
    std::bitset<static_cast<std::size_t>(KeyCode::Count)> keysDown, keysHeld, keysUp;
    bool primaryDown = false, primaryHeld = false, primaryUp = false;
    Vec2 mousePosition{0, 0};
    std::string inputString;
    IPlayAreaPointerHandler* playArea = nullptr;
    bool playAreaIsComponent = false;
    Ref<Component> playAreaComponent;
};

} // namespace ps
