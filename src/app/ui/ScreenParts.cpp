/*
 * Makes UI objects in layers: Element and Stretched create a placed object, Rect, Picture and the
 * label makers put one graphic on it, and Coin, GoldPill, ModalCard and MakeButton combine those.
 * Nothing is kept between calls; the caller gets the new parts back to set up further.
 * RewardedMark comes after MakeButton, because it reads the size of the button's lip and finds the
 * caption by its name.
 */
#include "app/ui/ScreenParts.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/JuicyButton.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace ps {
namespace {

// The canvas's reference width: a rectangle this wide is a band across the screen.
constexpr float ScreenWidth = 1080;
// How much of the button's height its lip shows below the face.
constexpr float LipShare = 0.1f;

} // namespace

// Scales the three colour channels and keeps alpha: a channel of 0.6 with `by` 0.35 becomes 0.39.
Color ScreenParts::Darker(const Color& c, float by) {
    return Color(c.r * (1 - by), c.g * (1 - by), c.b * (1 - by), c.a);
}

// Moves each channel by a share of its distance to 1, so none passes 1 for `by` up to 1: 0.4 with
// `by` 0.5 becomes 0.7.
Color ScreenParts::Lighter(const Color& c, float by) {
    return Color(c.r + (1 - c.r) * by, c.g + (1 - c.g) * by, c.b + (1 - c.b) * by, c.a);
}

// The radius follows the shorter side within 10 to 40: 120 x 120 gives 26.4, while 900 x 1260
// would give 198 and is held at 40.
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

SceneObject& ScreenParts::Stretched(Scene& scene, const std::string& name, Transform& parent, float inset) {
    SceneObject* o = scene.CreateObject(name, &parent);
    RectTransform::Of(*o).Stretch(inset);
    return *o;
}

Image& ScreenParts::Rect(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 pivot,
                         Vec2 size, Vec2 position, const Color& color) {
    Image* image = Element(scene, name, parent, anchor, pivot, size, position).AddComponent<Image>();
    image->color = color;
    // For a band across the screen the radius is 0 and the sprite stays as the new Image has it,
    // so no rounded shape is asked for.
    if (const float radius = CornerRadius(size); radius > 0)
        image->sprite = fmt::format("RoundedRect:{}", radius);
    return *image;
}

ScreenParts::Dialog ScreenParts::ModalCard(Scene& scene, const std::string& name, Transform& parent,
                                           const std::string& cardName, Vec2 cardSize, float dimAlpha) {
    Image& dim = Rect(scene, name, parent, Centre, Centre, {0, 0}, {0, 0}, Color(0, 0, 0, dimAlpha));
    // The zero size given above is only a start; the stretch makes the layer cover its parent.
    RectTransform::Of(dim.GameObject()).Stretch();
    dim.GameObject().SetActive(false);
    // The card is a child of the layer, so showing or hiding the layer does the same to the card
    // and all that callers put on it.
    Image& card = Rect(scene, cardName, dim.GetTransform(), Centre, Centre, cardSize, {0, 0}, DialogCard);
    return {&dim.GameObject(), &card};
}

// Unlike Rect, this uses the sprite exactly as given, works out no corner radius, and lets presses
// through.
Image& ScreenParts::Picture(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 pivot,
                            Vec2 size, Vec2 position, const Color& color, const std::string& sprite) {
    Image* image = Element(scene, name, parent, anchor, pivot, size, position).AddComponent<Image>();
    image->color = color;
    image->sprite = sprite;
    image->raycastTarget = false;
    return *image;
}

Image& ScreenParts::Coin(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 pivot,
                         float size, Vec2 position, const Color& gold) {
    // The layers overlap, so a gold with alpha below 1 would let the darker rim show through the
    // face. Only its colour is used.
    const Color opaque(gold.r, gold.g, gold.b, 1);
    Image& rim =
        Picture(scene, name, parent, anchor, pivot, {size, size}, position, Darker(opaque, 0.32f), "Circle");
    Transform& t = rim.GetTransform();
    // For a coin of 100 the face is 80, which leaves a rim 10 wide all round; the star is 56
    // across.
    const float face = size * 0.8f;
    Picture(scene, name + "Face", t, Centre, Centre, {face, face}, {0, 0}, opaque, "Circle");
    // The struck star a shade darker than the face, as if pressed into it.
    Picture(scene, name + "Star", t, Centre, Centre, {face * 0.7f, face * 0.7f}, {0, 0},
            Darker(opaque, 0.16f), "Star");
    // Light from the upper left: a soft glint on the face's edge.
    Picture(scene, name + "Shine", t, Centre, Centre, {size * 0.2f, size * 0.2f}, {-size * 0.2f, size * 0.2f},
            Color(1, 1, 1, 0.7f), "Circle");
    return rim;
}

ScreenParts::GoldAmount ScreenParts::GoldPill(Scene& scene, const std::string& name, Transform& parent,
                                              Vec2 anchor, Vec2 size, Vec2 position, const Color& back,
                                              const Color& gold, float coinSize,
                                              const std::string& amountName, float fontSize,
                                              const Color& textColor) {
    GoldAmount out;
    // A radius of half the height makes both ends half circles.
    out.pill = &Picture(scene, name, parent, anchor, Centre, size, position, back,
                        fmt::format("RoundedRect:{}", size.y * 0.5f));
    Transform& t = out.pill->GetTransform();
    Coin(scene, name + "Coin", t, {0, 0.5f}, Centre, coinSize, {0, 0}, gold);
    // The amount is centred in what the coin leaves of the pill.
    const float covered = coinSize * 0.5f;
    // The coin is centred on the pill's left edge, so half of it lies over the pill. With a pill
    // 300 wide and a coin of 90, 45 is covered: the amount gets 300 - 45 - 20 = 235 and moves 22.5
    // right, which leaves 10 free on each side of it.
    out.amount = &Label(scene, amountName, t, Centre, {size.x - covered - 20, size.y}, {covered * 0.5f, 0},
                        "0", fontSize, textColor);
    return out;
}

// The pivot is fixed at the centre, so `position` places the label's middle whatever the
// alignment. To start a left-aligned label at its anchor, shift it by half its width.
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

Text& ScreenParts::FillLabel(Scene& scene, const std::string& name, Transform& parent,
                             const std::string& text, float fontSize, const Color& color, float inset) {
    Text* label = Stretched(scene, name, parent, inset).AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return *label;
}

Text& ScreenParts::OneLine(Text& label) {
    label.wrap = false;
    label.bestFit = true;
    // The present font size becomes the upper limit, so set fontSize before calling this: 40 may
    // shrink to 20 and never grows past 40.
    label.bestFitMaxSize = label.fontSize;
    label.bestFitMinSize = label.fontSize * 0.5f;
    return label;
}

Button& ScreenParts::MakeButton(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor,
                                Vec2 size, Vec2 position, const std::string& caption, const Color& color,
                                const Color& textColor, Feel feel) {
    // The lip has the button's full size and takes the presses; the face covers all of it but a
    // strip at the bottom.
    Image& lip = Rect(scene, name, parent, anchor, {0.5f, 0.5f}, size, position, Darker(color, 0.35f));
    // A button 130 high gets a lip of 13 and a face of 117, fixed to the top edge.
    const float lipHeight = std::round(size.y * LipShare);
    Image* face =
        Element(scene, "Face", lip.GetTransform(), {0.5f, 1}, {0.5f, 1}, {size.x, size.y - lipHeight})
            .AddComponent<Image>();
    face->color = color;
    // The face takes the lip's sprite rather than one from its own lower height, so the corners of
    // both have the same radius.
    face->sprite = lip.sprite;
    face->raycastTarget = false;
    Button* button = lip.GameObject().AddComponent<Button>();
    // The Button sits on the lip but tints the face, so the lip keeps its darker colour during a
    // press.
    button->targetGraphic = face;
    if (feel == Feel::Juicy) lip.GameObject().AddComponent<JuicyButton>();
    // The caption is a child of the lip, so it is raised by half the lip's height to sit in the
    // middle of the face.
    Label(scene, name + "Text", lip.GetTransform(), {0.5f, 0.5f}, {size.x, size.y - lipHeight},
          {0, lipHeight * 0.5f}, caption, size.y * 0.42f, textColor);
    return *button;
}

// Call this once for a button, as each call adds another mark.
void ScreenParts::RewardedMark(Scene& scene, Button& button) {
    SceneObject& lip = button.GameObject();
    // SizeDelta is the button's full size only while it is anchored to a point, as MakeButton
    // leaves it.
    const Vec2 size = RectTransform::Of(lip).SizeDelta();
    const float lipHeight = std::round(size.y * LipShare);
    // The mark is half as high as the face. For a button of 520 x 130 the lip is 13, the mark 59
    // and the inset 24.
    const float mark = std::round((size.y - lipHeight) * 0.5f);
    const float inset = std::round(mark * 0.4f);
    Picture(scene, "RewardedMark", lip.GetTransform(), {0, 0.5f}, {0, 0.5f}, {mark, mark},
            {inset, lipHeight * 0.5f}, Color::White(), "Play");
    // This relies on the name given by MakeButton: if the button is renamed before this call, the
    // caption is not found and stays where it was.
    if (Transform* caption = lip.GetTransform().Find(lip.name + "Text")) {
        RectTransform& r = RectTransform::Of(caption->Object());
        const float taken = inset + mark;
        // The width taken at the left is left free twice and the caption moved by half of it,
        // which centres it in the remaining space. In the example 83 is taken: the caption is 354
        // wide, moved 41.5 right, with 41.5 free on either side.
        r.SetSizeDelta({size.x - 2 * taken, r.SizeDelta().y});
        r.SetAnchoredPosition({taken * 0.5f, r.AnchoredPosition().y});
        if (Text* text = caption->Object().GetComponent<Text>()) OneLine(*text);
    }
}

} // namespace ps
