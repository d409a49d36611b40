#pragma once
// Small makers of UI elements shared by the screens' builders: a bare element, a coloured
// rectangle, a label and a button with its caption. Everything is placed by anchor point,
// pivot, size and offset in canvas units (see RectTransform).
//
// The look is shared here: rectangles are cards with rounded corners (a band as wide as the
// screen stays square to meet its edges), buttons stand on a darker lip like a key that can be
// pressed, and texts are set in the UI's bold face.
#include "platform/core/MathTypes.h"
#include "platform/ui/TextAnchor.h"

#include <string>

namespace ps {

class Button;
class Image;
class Scene;
class SceneObject;
class Text;
class Transform;

class ScreenParts {
  public:
    ScreenParts() = delete;

    static SceneObject& Element(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor,
                                Vec2 pivot, Vec2 size, Vec2 position = {0, 0});
    // Fills the parent.
    static SceneObject& Stretched(Scene& scene, const std::string& name, Transform& parent);
    static Image& Rect(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 pivot,
                       Vec2 size, Vec2 position, const Color& color);
    // Labels take no presses: a press goes on to what lies below.
    static Text& Label(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 size,
                       Vec2 position, const std::string& text, float fontSize, const Color& color,
                       TextAnchor alignment = TextAnchor::MiddleCenter);
    // A round coin: a gold disc with a lighter face and a star struck on it.
    static Image& Coin(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 pivot,
                       float size, Vec2 position);
    // The corner radius (canvas units) of a card of that size; 0 for a band across the screen.
    static float CornerRadius(Vec2 size);
    // A button on its coloured rectangle, its caption a child named name + "Text". The object
    // named `name` is the lip; its child "Face", of the button's colour, is the part tinted
    // when pressed.
    static Button& MakeButton(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor,
                              Vec2 size, Vec2 position, const std::string& caption, const Color& color,
                              const Color& textColor);
};

} // namespace ps
