#include "app/ui/ScreenParts.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace ps {
namespace {

// The canvas's reference width: a rectangle this wide is a band across the screen.
constexpr float ScreenWidth = 1080;
// How much of the button's height its lip shows below the face.
constexpr float LipShare = 0.1f;

Color Darker(const Color& c, float by) {
    return Color(c.r * (1 - by), c.g * (1 - by), c.b * (1 - by), c.a);
}

} // namespace

float ScreenParts::CornerRadius(Vec2 size) {
    if (size.x >= ScreenWidth) return 0;
    return std::clamp(std::min(size.x, size.y) * 0.22f, 10.0f, 40.0f);
}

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
    if (const float radius = CornerRadius(size); radius > 0)
        image->sprite = fmt::format("RoundedRect:{}", radius);
    return *image;
}

Image& ScreenParts::Coin(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 pivot,
                         float size, Vec2 position) {
    Image& rim = Rect(scene, name, parent, anchor, pivot, {size, size}, position, Color::Hex(0xE0A21B));
    rim.sprite = "Circle";
    Image& face = Rect(scene, name + "Face", rim.GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                       {size * 0.78f, size * 0.78f}, {0, 0}, Color::Hex(0xFFD04A));
    face.sprite = "Circle";
    face.raycastTarget = false;
    Image& star = Rect(scene, name + "Star", face.GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                       {size * 0.62f, size * 0.62f}, {0, 0}, Color::Hex(0xF0A818));
    star.sprite = "Star";
    star.raycastTarget = false;
    return rim;
}

Text& ScreenParts::Label(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 size,
                         Vec2 position, const std::string& text, float fontSize, const Color& color,
                         TextAnchor alignment) {
    Text* label = Element(scene, name, parent, anchor, {0.5f, 0.5f}, size, position).AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    label->raycastTarget = false;
    return *label;
}

Button& ScreenParts::MakeButton(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor,
                                Vec2 size, Vec2 position, const std::string& caption, const Color& color,
                                const Color& textColor) {
    Image& lip = Rect(scene, name, parent, anchor, {0.5f, 0.5f}, size, position, Darker(color, 0.35f));
    const float lipHeight = std::round(size.y * LipShare);
    Image* face =
        Element(scene, "Face", lip.GetTransform(), {0.5f, 1}, {0.5f, 1}, {size.x, size.y - lipHeight})
            .AddComponent<Image>();
    face->color = color;
    face->sprite = lip.sprite;
    face->raycastTarget = false;
    Button* button = lip.GameObject().AddComponent<Button>();
    button->targetGraphic = face;
    Label(scene, name + "Text", lip.GetTransform(), {0.5f, 0.5f}, {size.x, size.y - lipHeight},
          {0, lipHeight * 0.5f}, caption, size.y * 0.42f, textColor);
    return *button;
}

} // namespace ps
