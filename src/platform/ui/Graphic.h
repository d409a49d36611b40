#pragma once
// Something a UI element draws (an image or a text): its colour, whether it takes presses, and
// the tint a button lays over it. What a renderer draws is DrawColor(): colour times tint, with
// the alpha of the display groups above multiplied in.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace ps {

class RectTransform;

class Graphic : public Component {
  public:
    Color color = Color::White();
    // Takes part in hit tests: a press on it stops here (and goes to the nearest handler above).
    bool raycastTarget = true;

    Color Tint() const { return tint; }
    void SetTint(Color c) { tint = c; }

    RectTransform& Rect() const;
    // Alpha of the display groups above (CanvasGroup::Effective).
    float GroupAlpha() const;
    Color DrawColor() const;
    // DrawColor with the group alpha already known (the draw list walks the tree once).
    Color DrawColor(float groupAlpha) const;

    void Awake() override;

  private:
    Color tint = Color::White();
};

} // namespace ps
