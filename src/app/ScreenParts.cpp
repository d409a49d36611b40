/*
 * Builds the pieces of a screen: each helper creates a named child under a parent, places it, and
 * returns a reference to the object or to its main component. Rect and Label both start from
 * Element, and MakeButton puts a button and a caption on top of a Rect.
 */
#include "app/ScreenParts.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ps {

SceneObject& ScreenParts::Element(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor,
                                  Vec2 pivot, Vec2 size, Vec2 position) {
    SceneObject* o = scene.CreateObject(name, &parent);
    RectTransform::Of(*o).Place(anchor, pivot, size, position);
    return *o;
}

SceneObject& ScreenParts::Stretched(Scene& scene, const std::string& name, Transform& parent) {
    SceneObject* o = scene.CreateObject(name, &parent);
    RectTransform::Of(*o).Stretch();
    return *o;
}

Image& ScreenParts::Rect(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 pivot,
                         Vec2 size, Vec2 position, const Color& color) {
    Image* image = Element(scene, name, parent, anchor, pivot, size, position).AddComponent<Image>();
    image->color = color;
    return *image;
}

Text& ScreenParts::Label(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 size,
                         Vec2 position, const std::string& text, float fontSize, const Color& color,
                         TextAnchor alignment) {
    Text* label = Element(scene, name, parent, anchor, {0.5f, 0.5f}, size, position).AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    // Keeps the text out of the hit test, so that a press on a button's caption reaches the button
    // behind it.
    label->raycastTarget = false;
    return *label;
}

Button& ScreenParts::MakeButton(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor,
                                Vec2 size, Vec2 position, const std::string& caption, const Color& color,
                                const Color& textColor) {
    Image& back = Rect(scene, name, parent, anchor, {0.5f, 0.5f}, size, position, color);
    // The button shares the object of its background image, and the caption becomes a child of
    // that object, so the three move together.
    Button* button = back.GameObject().AddComponent<Button>();
    // The font size follows the height: a button 100 units high gets a caption of size 42. The
    // caption's object is named after the button, so Play gives PlayText.
    Label(scene, name + "Text", back.GetTransform(), {0.5f, 0.5f}, size, {0, 0}, caption, size.y * 0.42f,
          textColor);
    return *button;
}

} // namespace ps
