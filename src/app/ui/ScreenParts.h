#pragma once
// Small makers of UI elements shared by the screens' builders: a bare element, a coloured
// rectangle, a picture, a label, a coin and a button with its caption. Everything is placed by
// anchor point, pivot, size and offset in canvas units (see RectTransform).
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

    static constexpr Vec2 Centre{0.5f, 0.5f};

    static SceneObject& Element(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor,
                                Vec2 pivot, Vec2 size, Vec2 position = {0, 0});
    // Fills the parent, `inset` units in from each edge.
    static SceneObject& Stretched(Scene& scene, const std::string& name, Transform& parent, float inset = 0);
    static Image& Rect(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 pivot,
                       Vec2 size, Vec2 position, const Color& color);
    // Decoration that takes no presses: `sprite` names a built-in shape ("Circle",
    // "RoundedRect:<radius>") or a picture of the sprite library; empty for a plain rectangle.
    static Image& Picture(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 pivot,
                          Vec2 size, Vec2 position, const Color& color, const std::string& sprite);
    // Labels take no presses: a press goes on to what lies below.
    static Text& Label(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 size,
                       Vec2 position, const std::string& text, float fontSize, const Color& color,
                       TextAnchor alignment = TextAnchor::MiddleCenter);
    // A label filling its parent, `inset` units in from each edge.
    static Text& FillLabel(Scene& scene, const std::string& name, Transform& parent, const std::string& text,
                           float fontSize, const Color& color, float inset = 0);
    // Keeps the label on one line, shrinking its size (down to half) when the words would not
    // fit: names typed by the player or drawn from the names list.
    static Text& OneLine(Text& label);
    // A round coin of that gold: a darker rim, the face, a star struck on it and a shine on its
    // upper left. The object named `name` is the rim; it takes no presses.
    static Image& Coin(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 pivot,
                       float size, Vec2 position, const Color& gold = Color::Hex(0xF2C14E));
    // An amount of gold: a dark pill with the coin (`name` + "Coin", `coinSize` across) standing
    // over its left end and the amount, named `amountName`, in the rest of it. Takes no presses.
    struct GoldAmount {
        Image* pill = nullptr;
        Text* amount = nullptr;
    };
    static GoldAmount GoldPill(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor,
                               Vec2 size, Vec2 position, const Color& back, const Color& gold, float coinSize,
                               const std::string& amountName, float fontSize, const Color& textColor);
    // A dialog over the screens: a dim layer named `name` filling `parent` (switched off; it takes
    // every press, so nothing under it can be pressed while it shows) and a card of the dialogs'
    // colour centred on it.
    static constexpr Color DialogCard = Color::Hex(0x1E2436);
    static constexpr Color DialogInk = Color::Hex(0xF4F6FB);
    static constexpr Color DialogSoft = Color::Hex(0xB8C0D6);
    struct Dialog {
        SceneObject* layer = nullptr;
        Image* card = nullptr;
    };
    static Dialog ModalCard(Scene& scene, const std::string& name, Transform& parent,
                            const std::string& cardName, Vec2 cardSize, float dimAlpha);
    // The corner radius (canvas units) of a card of that size; 0 for a band across the screen.
    static float CornerRadius(Vec2 size);
    // The colour with its light scaled down (`by` 0.3 takes 30 % off) or towards white.
    static Color Darker(const Color& c, float by);
    static Color Lighter(const Color& c, float by);
    // How a button answers a press. Juicy: it shrinks with a bounce and a haptic while held.
    // Plain: it only tints, for a button whose press gives its own haptic (or, turning
    // vibration off, none).
    enum class Feel { Juicy, Plain };
    // A button on its coloured rectangle, its caption a child named name + "Text". The object
    // named `name` is the lip; its child "Face", of the button's colour, is the part tinted
    // when pressed.
    static Button& MakeButton(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor,
                              Vec2 size, Vec2 position, const std::string& caption, const Color& color,
                              const Color& textColor, Feel feel = Feel::Juicy);
    // The mark of a button that plays a rewarded ad: a white play sign at its left end, its
    // caption moved into what the mark leaves.
    static void RewardedMark(Scene& scene, Button& button);
};

} // namespace ps
