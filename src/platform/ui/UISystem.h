#pragma once
// The UI of one engine: its canvases, the draw list the renderer walks, hit tests, the presses
// in progress, the focused text field and the font metrics used for layout.
//
// Presses arrive from the InputSystem (screen pixels, top-left origin). A press goes to the
// topmost element under it that takes presses (an Image or Text with raycastTarget, or a handler
// such as a Button, ScrollRect or InputField), skipping elements whose display groups do not
// block raycasts and parts clipped away by a RectMask. The press is the UI's even when that
// element does nothing with it (a disabled button still blocks); the handler nearest above the
// element receives it if it is interactable.
//
// A release is a click when it is over the same handler and the pointer never went further than
// the drag threshold from where it was pressed. Going further hands the press to the nearest
// scroll list that accepts drags (the pressed button is released without a click).
#include "platform/core/EngineSystem.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/ui/CallbackList.h"
#include "platform/ui/EdgeInsets.h"
#include "platform/ui/UIDrawItem.h"
#include "platform/ui/UIRect.h"

#include <memory>
#include <string_view>
#include <vector>

namespace ps {

class Engine;
class Canvas;
class Component;
class FontMetrics;
class IPointerHandler;
class InputField;
class RectTransform;
class RenderState;
class SceneObject;
enum class KeyCode;

class UISystem : public EngineSystem {
  public:
    explicit UISystem(Engine& engine);
    ~UISystem() override;

    static UISystem& Of(const Component& component);
    Engine& GetEngine() const { return *engine; }

    // The device: screen size in pixels (the render Screen's) and safe area insets in pixels
    // (a setting on the desktop, zero unless set).
    Vec2 ScreenSize() const;
    EdgeInsets SafeArea() const { return safeArea; }
    void SetSafeArea(EdgeInsets insets) { safeArea = insets; }
    // How far a pointer may move, in pixels, and still make a click.
    float DragThreshold() const { return dragThreshold; }
    void SetDragThreshold(float pixels) { dragThreshold = pixels; }

    const FontMetrics& Fonts() const { return *fonts; }
    void SetFontMetrics(std::unique_ptr<FontMetrics> metrics);

    // Canvases register themselves while enabled.
    void RegisterCanvas(Canvas& canvas);
    void UnregisterCanvas(Canvas& canvas);
    // Root canvases in draw order (sort order, then the order they were switched on).
    std::vector<Canvas*> RootCanvases() const;

    // Every active graphic in draw order, for the renderer (rebuilt by each call).
    const std::vector<UIDrawItem>& DrawList();

    // The topmost element under the point that takes presses, or null.
    SceneObject* HitTest(Vec2 screenPixels) const;
    // The handler nearest above `hit` (the element itself first), if it is interactable.
    IPointerHandler* FindHandler(const SceneObject* hit) const;
    // The handler nearest above `hit` that accepts drags now.
    IPointerHandler* FindDragHandler(const SceneObject* hit) const;
    UIRect ScreenRectOf(const SceneObject& element) const;
    UIRect ScreenRectOf(const RectTransform& element) const;

    // Pointer events from the input system. PointerDown tells whether the UI took the press;
    // moves and releases of a taken press return true and go nowhere else.
    bool PointerDown(int pointerId, Vec2 screenPixels);
    bool PointerMove(int pointerId, Vec2 screenPixels);
    bool PointerUp(int pointerId, Vec2 screenPixels);
    bool OwnsPointer(int pointerId) const;
    // Forgets every press in progress (the window lost focus, the scene was reloaded).
    void CancelPointers();

    // The text field being edited, which receives typed text and editing keys.
    InputField* FocusedField() const;
    void SetFocusedField(InputField* field);
    bool HandleText(std::string_view utf8);
    bool HandleKey(KeyCode key);
    // Raised when a field gains focus or loses it (null): the window shows the on-screen keyboard.
    CallbackList<InputField*> onFocusChanged;

    void OnSceneUnloaded() override;

  private:
    struct PointerState {
        int id = 0;
        Vec2 pressPosition{0, 0};
        Vec2 position{0, 0};
        Ref<SceneObject> pressed;
        Ref<Component> pressHandler;
        Ref<Component> dragHandler;
        bool eligibleForClick = true;
        bool dragging = false;
    };
    int FindPointer(int pointerId) const;

    Engine* engine;
    RenderState* render;
    std::unique_ptr<FontMetrics> fonts;
    EdgeInsets safeArea;
    float dragThreshold = 10;
    std::vector<Canvas*> canvases;
    std::vector<UIDrawItem> drawList;
    std::vector<PointerState> pointers;
    Ref<Component> focused;
};

} // namespace ps
