#pragma once
// Text placed in the world (floating damage numbers, labels over towers). The text lies in the
// object's local XY plane, read from the -Z side (by a camera looking down +Z); with `billboard`
// it turns to face the camera every frame it is drawn.
//
// Layout: `characterSize` is the world height of one line; the block of lines is placed around
// the object's position by `anchor`, and each line sits in the block by `alignment`. The renderer
// measures the text with its font, then asks BlockOrigin/LineOffsetX where to put it.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace ps {

class Camera;

class TextMesh3D : public Component {
  public:
    enum class Anchor {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };
    enum class Alignment { Left, Center, Right };

    std::string text;
    Color color = Color::White();
    float characterSize = 0.5f; // world height of one line
    float lineSpacing = 1.0f;   // line advance in line heights
    int fontSize = 64;          // pixel size the renderer rasterises the glyphs at
    bool bold = false;
    Anchor anchor = Anchor::MiddleCenter;
    Alignment alignment = Alignment::Center;
    bool billboard = true;
    Color outlineColor = Color::Clear(); // alpha 0: no outline
    float outlineWidth = 0.0f;           // in line heights

    TextMesh3D() = default;
    explicit TextMesh3D(std::string text, const Color& color = Color::White())
        : text(std::move(text)), color(color) {}

    // The text split at '\n'.
    std::vector<std::string_view> Lines() const;
    // Local position of the block's top-left corner for a block of this size (world units, x
    // right, y up), so that the anchor point of the block sits on the object's origin.
    Vec2 BlockOrigin(const Vec2& blockSize) const;
    // Where a line of `lineWidth` starts, from the block's left edge.
    float LineOffsetX(float lineWidth, float blockWidth) const;
    // The object's world matrix, or with `billboard` its position and scale turned to the camera's
    // rotation (null camera: the main camera).
    Mat4 WorldMatrix(const Camera* camera = nullptr) const;
};

} // namespace ps
