#pragma once
// A TestWorld with one canvas on a chosen screen, and helpers that build UI elements the way the
// scene builder does (objects with a RectTransform and components).
#include "platform/core/SceneObject.h"
#include "platform/input/HeadlessInput.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "support/TestWorld.h"

#include <string>

namespace ps::test {

struct UiTestWorld : TestWorld {
    Canvas* canvas = nullptr;

    explicit UiTestWorld(int width = 1080, int height = 1920) {
        Screen::SetResolution(width, height);
        canvas = engine.GetScene().CreateObject("Canvas")->AddComponent<Canvas>();
    }

    UISystem& Ui() { return engine.GetSystem<UISystem>(); }
    InputSystem& Input() { return engine.GetSystem<InputSystem>(); }
    HeadlessInput& Bot() { return engine.GetSystem<HeadlessInput>(); }
    Transform* Root() { return &canvas->GetTransform(); }

    // Steps until the headless input has delivered everything, then one frame more.
    void RunInput() {
        while (Bot().Busy())
            Step();
        Step();
    }

    // A bare element placed by anchor point, pivot, size and offset (canvas units).
    RectTransform& Element(const std::string& name, Transform* parent, Vec2 anchor, Vec2 pivot, Vec2 size,
                           Vec2 position = {0, 0}) {
        SceneObject* o = engine.GetScene().CreateObject(name, parent ? parent : Root());
        RectTransform& rt = RectTransform::Of(*o);
        rt.Place(anchor, pivot, size, position);
        return rt;
    }
    Image& Panel(const std::string& name, Transform* parent, Vec2 anchor, Vec2 pivot, Vec2 size,
                 Vec2 position = {0, 0}) {
        return *Element(name, parent, anchor, pivot, size, position).GameObject().AddComponent<Image>();
    }
    // A button with its image, counting its clicks.
    Button& MakeButton(const std::string& name, Transform* parent, Vec2 anchor, Vec2 size, Vec2 position,
                       int* clicks = nullptr) {
        Image& image = Panel(name, parent, anchor, {0.5f, 0.5f}, size, position);
        Button* b = image.GameObject().AddComponent<Button>();
        if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
        return *b;
    }
};

} // namespace ps::test
